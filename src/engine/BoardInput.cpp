/*
 * Works as a small state machine over two cells: the held one, which lasts for a single touch, and
 * the selected one, which carries over from one tap to the next. Each touch is first resolved to a
 * cell, then handled by its phase. A drag swaps while the finger is still down; a tap takes effect
 * on lifting, unless an item is armed, when it acts at once. A swap clears both cells, so the rest
 * of that touch does nothing.
 */
#include "engine/BoardInput.h"

#include <cstdlib>

#include "board/Board.h"
#include "board/BoardCell.h"
#include "board/GameBoardDisplayManager.h"
#include "board/blocks/BlockBase.h"
#include "engine/BoardUtil.h"
#include "engine/GameEngine.h"
#include "engine/SwappableCells.h"
#include "framework/bus/Messages.h"
#include "framework/pool/IngameObjectPoolManager.h"
#include "platform/core/Format.h"
#include "platform/core/Input.h"
#include "platform/scene/BoxCollider.h"
#include "platform/scene/Camera.h"

namespace Tolva {

using Platform::TouchPhase;

void BoardInput::Init() {
    _bFirstTouch = true;
    // The cursor is fetched once and reused by later calls, while its registration below is
    // repeated each time. Without a cursor, selection still works, since PlaceCursor checks for
    // it.
    if (!_goCursor) {
        _goCursor = IngameObjectPoolManager::Instance().GetItem("SELECTOR", ePath::IngamePrefab)->GetItem();
        if (!_goCursor) return;
        _goCursor->SetScale(1.0F);
        _goCursor->SetActive(false);
    }
    GameBoardDisplayManager::Instance().AddOuterEffect(*_goCursor);
}

void BoardInput::OnUpdateInput(const Platform::Touch& touch) {
    BoardCell* const target = PickCell(touch.position);
    switch (touch.phase) {
        case TouchPhase::Began:
            ReleaseHold();
            if (target) HandleMobileTouchBegan(*target);
            break;
        case TouchPhase::Moved:
            if (target && _bcHolding) HandleMobileTouchMoved(*target);
            break;
        case TouchPhase::Ended:
            // A lift counts as a tap only on the cell where the touch began. After a drag has
            // swapped, the hold is null and the lift is ignored.
            if (target && target == _bcHolding) HandleMobileTouchEnded(*target);
            ReleaseHold();
            break;
        case TouchPhase::Canceled: ReleaseHold(); break;
        case TouchPhase::Stationary: break;
    }
}

void BoardInput::CancelSelect() {
    ReleaseHold();
    Select(nullptr);
}

BoardCell* BoardInput::PickCell(Vec2 screenPoint) const {
    if (!_engine.gameCamera) return nullptr;
    const auto* const collider = Platform::BoxCollider::At(_engine.gameCamera->ScreenToWorld(screenPoint));
    if (!collider) return nullptr;

    // A cell's collider is named for its column and row: "3x5".
    const std::string_view name = collider->Object().name;
    const size_t separator = name.find('x');
    if (separator == std::string_view::npos) return nullptr;
    const std::optional<int> col = Platform::ParseInt(name.substr(0, separator));
    const std::optional<int> row = Platform::ParseInt(name.substr(separator + 1));
    return col && row ? _engine.CurrentBoard()->getBoardCellByPos(*col, *row) : nullptr;
}

void BoardInput::HandleInputItem(BoardCell& target) {
    if (!_selectedBoardCell) _engine.HandleFirstBoardCellForItem(target);
}

void BoardInput::HandleMobileTouchBegan(BoardCell& target) {
    if (_engine.EnumEngineState() == E_EngineState::ITEM) {
        // No cell is held on this path, so moving or lifting the finger afterwards has no effect.
        HandleInputItem(target);
        return;
    }
    if (!target.IsUserSwappable() || !target.IsTileOccupiable()) return;

    _bcHolding = &target;
    if (std::exchange(_bFirstTouch, false)) GameEngine::BroadCastToWidget(MsgIngameAdsDisable(true));
    const bool completesSwap =
        _selectedBoardCell && BoardUtil::CheckSwapPossiblePosition(*_selectedBoardCell, target);
    if (!completesSwap) target.block->PlayTouchAnimation();
}

void BoardInput::HandleMobileTouchMoved(BoardCell& target) {
    BoardCell& held = *_bcHolding;
    const Vec2Int offset{target.Col - held.Col, target.Row - held.Row};
    // Equal distances give no main direction. This covers diagonals and also a finger still on the
    // held cell, where both are 0.
    if (std::abs(offset.x) == std::abs(offset.y)) return;

    // However far the finger has gone, the swap is with the next cell in its main direction.
    const Vec2Int step = std::abs(offset.x) > std::abs(offset.y) ? Vec2Int{offset.x > 0 ? 1 : -1, 0}
                                                                 : Vec2Int{0, offset.y > 0 ? 1 : -1};
    // From column 3, row 5 to column 6, row 4 the offset is (3, -1), so the step is (1, 0) and the
    // swap is with column 4, row 5.
    BoardCell& second = *held.Neighbour(step);
    // A refused neighbour leaves the hold in place, so the same drag can still swap in another
    // direction.
    if (IsSwapDestination(second)) Swap(held, second);
}

void BoardInput::HandleMobileTouchEnded(BoardCell& target) {
    if (!_selectedBoardCell) {
        Select(&target);
        _engine.Hints().StopHint();
    } else if (_selectedBoardCell == &target) {
        if (target.IsActivatableByDoubleClick()) _engine.PopBlock(target);
        Select(nullptr);
    } else if (!IsSwapDestination(target)) {
        Select(nullptr);
    } else if (BoardUtil::CheckSwapPossiblePosition(*_selectedBoardCell, target)) {
        Swap(*_selectedBoardCell, target);
    } else {
        // A valid cell out of swap reach becomes the new first tap.
        Select(&target);
    }
}

void BoardInput::Swap(BoardCell& source, BoardCell& target) {
    _engine.HandleSwap(source, target);
    CancelSelect();
}

void BoardInput::Select(BoardCell* cell) {
    // Set before the cursor is placed, as PlaceCursor reads the position from this cell.
    _selectedBoardCell = cell;
    PlaceCursor(cell != nullptr);
}

void BoardInput::PlaceCursor(bool active) const {
    if (!_goCursor) return;
    _goCursor->SetActive(active);
    if (active) _goCursor->localPosition = Platform::WithZ(_selectedBoardCell->DisplayPosition(), 0);
}

} // namespace Tolva
