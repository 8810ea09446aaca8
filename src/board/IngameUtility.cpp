#include "board/IngameUtility.h"

#include "engine/GameEngineConfig.h"
#include "framework/Global.h"
#include "framework/resource/ResourceManager.h"
#include "framework/resource/ResourceUnits.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"

namespace Tolva::IngameUtility {

Vec2Int ReverseYBoardCoordinate(int col, int row) {
    return {col, GameEngineConfig::MAX_BOARD_ROW - 1 - row};
}

std::shared_ptr<Platform::Sprite> GetTemplateSprite(std::string_view templateName) {
    const auto resource = Global::ResourceMgr().CreatePrefabResource(templateName, ePath::IngamePrefab);
    if (!resource) return nullptr;

    // A template has components only once it is built.
    SceneObject& sample = resource->ResourceSceneObject()->Instantiate();
    sample.SetActive(false);
    sample.Destroy();
    const auto* renderer = sample.GetComponent<Platform::SpriteRenderer>();
    return renderer ? renderer->sprite : nullptr;
}

} // namespace Tolva::IngameUtility
