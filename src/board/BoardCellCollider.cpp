#include "board/BoardCellCollider.h"

#include "board/BoardCell.h"
#include "engine/GameEngine.h"
#include "engine/GameEngineConfig.h"
#include "platform/core/Format.h"
#include "platform/scene/BoxCollider.h"
#include "platform/scene/SceneObject.h"

namespace Tolva {

BoardCellCollider::BoardCellCollider() : _container(&SceneObject::Create("", GameEngine::TOUCH_LAYER)) {
    // Neighbours overlap by one unit, so that no touch falls between two cells.
    _container->AddComponent<Platform::BoxCollider>().size = {GameEngineConfig::BOARDCELL_WIDTH + 1,
                                                              GameEngineConfig::BOARDCELL_HEIGHT + 1};
}

void BoardCellCollider::SetBoardCell(const BoardCell& boardcell) {
    _container->name = Platform::Format("{0}x{1}", boardcell.Col, boardcell.Row);
    _container->localPosition = Platform::WithZ(boardcell.DisplayPosition(), 0);
}

Vec3 BoardCellCollider::GetWorldPosition() const {
    return _container ? _container->WorldPosition() : Vec3{};
}

void BoardCellCollider::Destroy() {
    if (!_container) return;
    // The object lasts until the end of the frame, in which the next board may already take touches.
    _container->SetActive(false);
    _container->Destroy();
    _container = nullptr;
}

} // namespace Tolva
