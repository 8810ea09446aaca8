/*
 * Walks the drop routes outwards from the generators, one wave of cells a tick, and puts an arrow
 * on each cell it accepts. OnIgnite fills the first wave, ShowNextGravity uses up the waiting
 * cells, and ShowEffectOnBoardCell queues their followers for the next tick. Once both queues are
 * empty the skill lingers and then ends.
 */
#include "skills/flow/SkillShowGravity.h"

#include <algorithm>
#include <string>
#include <utility>

#include "board/Board.h"
#include "board/blocks/BlockBase.h"

namespace Tolva {

namespace {

constexpr float TickSeconds = 0.05F;
constexpr float LingerSeconds = 1;
constexpr float JoltPower = 400;

} // namespace

void SkillShowGravity::OnIgnite() {
    if (!_board.isReverseGravity) {
        isDone = true;
        return;
    }
    for (BoardCell* cell : _board.Cells()) {
        if (cell->isGenerator) _listNextLinearTarget.push_back(cell);
    }
    _timer.Start(TickSeconds);
}

void SkillShowGravity::UpdateMe(float delta) {
    if (!_timer.Tick(delta)) return;
    _timer.Start(TickSeconds);

    if (_fShowingDone) {
        isDone = true;
    } else if (_listNextLinearTarget.empty() && _listNextDiagnalTarget.empty()) {
        _fShowingDone = true;
        // Replaces the short tick started above, so the last arrows stay for a second before the
        // next expiry sets isDone.
        _timer.Start(LingerSeconds);
    } else {
        ShowNextGravity();
    }
    ++_intCurrentDepth;
}

void SkillShowGravity::ShowNextGravity() {
    // Both queues are emptied into locals first, because ShowEffectOnBoardCell appends to the
    // members; looping over those directly could invalidate the iterators.
    const std::vector<BoardCell*> straight = std::exchange(_listNextLinearTarget, {});
    const std::vector<BoardCell*> diagonal = std::exchange(_listNextDiagnalTarget, {});
    for (BoardCell* cell : straight) {
        // A cell whose depth is still ahead of the wave is dropped, not kept: with depth 3 at wave
        // 1 it shows only if a later cell queues it again.
        if (cell->dropToRouteVertices.maxtopdepthfromgenerator <= _intCurrentDepth)
            ShowEffectOnBoardCell(*cell);
    }
    for (BoardCell* cell : diagonal) {
        if (!cell->dropToRouteVertices.isblockpopulatablelinearly) ShowEffectOnBoardCell(*cell);
    }
}

void SkillShowGravity::ShowEffectOnBoardCell(BoardCell& cell) {
    if (std::ranges::find(_listAlreadyShown, &cell) != _listAlreadyShown.end()) return;
    _listAlreadyShown.push_back(&cell);

    BorrowedSkin& arrow = AddSkin();
    arrow.Borrow({.name = "GRAVITY", .animatedChild = "GRAVITY"});
    arrow.PlaceOnBoard(EffectLayer::Outer, cell.DisplayPosition());
    arrow.Play("GRAVITY_" + std::string(SideWordOf(cell.dropDirection)));
    if (cell.block && cell.block->IsDroppable()) {
        cell.block->SetKnockBack(Platform::ToVec2(-cell.v2DropDirectionVector), JoltPower);
    }

    const BoardCellRouteVertices& routes = cell.dropToRouteVertices;
    if (routes.topPrioirtyRouteVertex) _listNextLinearTarget.push_back(routes.topPrioirtyRouteVertex);
    for (BoardCell* next : routes.secondaryPriorityRouteVertices) _listNextDiagnalTarget.push_back(next);
}

} // namespace Tolva
