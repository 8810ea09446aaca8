#include "board/IngameUtility.h"

#include "engine/GameEngineConfig.h"
#include "framework/Global.h"
#include "framework/resource/ResourceManager.h"
#include "framework/util/EngineAssist.h"
#include "platform/render/SpriteRenderer.h"

namespace Tolva::IngameUtility {

Vec2Int ReverseYBoardCoordinate(int col, int row) {
    return {col, GameEngineConfig::MAX_BOARD_ROW - 1 - row};
}

std::shared_ptr<Platform::Sprite> GetTemplateSprite(std::string_view templateName) {
    const auto resource = Global::ResourceMgr().CreatePrefabResource(templateName, ePath::IngamePrefab);
    if (!resource) return nullptr;

    return EngineAssist::ReadTemplateField(*resource->ResourceSceneObject(),
                                           &Platform::SpriteRenderer::sprite);
}

} // namespace Tolva::IngameUtility
