/*
 * Decides where a falling block goes next by walking the route records of the cells.
 * FindDropToBoardCell tries the straight route first and turns to the diagonals only when a block
 * that is not popping stands there, or when there is no straight cell. A diagonal cell must be
 * empty, able to hold a block and not about to be filled from upstream. The counts that compare
 * two diagonals use the `checkingflag` of the cells, so the marks must be cleared before each
 * comparison.
 */
#include "board/DropTarget.h"

#include <span>

#include "board/Board.h"
#include "board/blocks/BlockBase.h"

namespace Tolva::BoardUtil {
namespace {

// Drops of 15 cells or more compare as equal, which leaves the choice to the size of the hollows.
constexpr int MaxEmptyDepth = 15;
/// The secondary routes of a cell's drop-to record are the diagonals ahead of it.
constexpr size_t MaxDiagonals = 2;

// `routes` selects the record to follow, so the same walk serves both directions. The result is
// null when the chain ends before a cell that can hold a block.
BoardCell* FindThroughPipes(BoardCell* cell, BoardCellRouteVertices BoardCell::* routes) {
    while (cell && !cell->IsTileOccupiable()) cell = (cell->*routes).topPrioirtyRouteVertex;
    return cell;
}

BoardCell& ChooseDiagonal(BoardCell& first, BoardCell& second) {
    const int firstDepth = EstimateDropToEmptyDepth(first, 0);
    const int secondDepth = EstimateDropToEmptyDepth(second, 0);
    if (firstDepth != secondDepth) return firstDepth > secondDepth ? first : second;

    // The two counts share their marks: a hollow that both cells lead to counts for the first.
    ClearCheckingFlag(first.GetBoard());
    const int firstReach = EstimateEmptyBoardCellCount(first);
    const int secondReach = EstimateEmptyBoardCellCount(second);
    // A full tie goes to the first cell, and so to the order in which the routes were recorded.
    return firstReach >= secondReach ? first : second;
}

BoardCell* FindDiagonal(std::span<BoardCell* const> diagonals) {
    TOLVA_ASSERT(diagonals.size() <= MaxDiagonals);
    BoardCell* best = nullptr;
    for (BoardCell* cell : diagonals) {
        if (cell->block || !cell->IsTileOccupiable() || !IsDropToPossibleAdjustingLookahead(*cell, 0))
            continue;
        best = best ? &ChooseDiagonal(*best, *cell) : cell;
    }
    return best;
}

} // namespace

BoardCell* FindDropToBoardCell(const BoardCellRouteVertices& to) {
    if (BoardCell* straight = FindDropToTopPriority(to)) {
        // A straight cell that is empty but claimed gives null, and the block waits instead of
        // sliding.
        if (!straight->block) return DoubleCheckOwned(straight);
        // That cell is about to be free, which is worth waiting for.
        if (straight->block->IsPoppingState()) return nullptr;
    }
    return DoubleCheckOwned(FindDiagonal(to.secondaryPriorityRouteVertices));
}

BoardCell* FindDropToTopPriority(const BoardCellRouteVertices& to) {
    return FindThroughPipes(to.topPrioirtyRouteVertex, &BoardCell::dropToRouteVertices);
}

BoardCell* FindDropFromTopPriority(const BoardCellRouteVertices& from) {
    return FindThroughPipes(from.topPrioirtyRouteVertex, &BoardCell::dropFromRouteVertices);
}

bool IsDropToPossibleAdjustingLookahead(const BoardCell& targetcell, int depth) {
    const BoardCell* cell = &targetcell;
    for (; cell && depth < GameEngineConfig::DROP_LOOKAHEAD_DEPTH; ++depth) {
        // The nearest block upstream decides: one that can drop will fill the cell, while a fixed
        // one shuts off whatever is above it. An empty generator counts as a coming block. If the
        // chain or the lookahead ends first, nothing is expected.
        if (cell->block) return !cell->block->IsDroppable();
        if (cell->isGenerator) return false;
        cell = cell->dropFromRouteVertices.topPrioirtyRouteVertex;
    }
    return true;
}

int EstimateDropToEmptyDepth(const BoardCell& targetcell, int depth) {
    const BoardCell* cell = &targetcell;
    // From 0, an empty target with two empty cells below it and then a block gives 3. A target
    // that holds a block gives `depth` unchanged.
    for (; cell && !cell->block && depth < MaxEmptyDepth; ++depth) {
        cell = cell->dropToRouteVertices.topPrioirtyRouteVertex;
    }
    return depth;
}

int EstimateEmptyBoardCellCount(BoardCell& boardcell) {
    if (!boardcell.isUsing || boardcell.checkingflag) return 0;
    boardcell.checkingflag = true;

    // An occupied cell adds nothing, but the count goes on through it to the cells beyond.
    int count = boardcell.block ? 0 : 1;
    const BoardCellRouteVertices& routes = boardcell.dropToRouteVertices;
    if (routes.topPrioirtyRouteVertex) count += EstimateEmptyBoardCellCount(*routes.topPrioirtyRouteVertex);
    for (BoardCell* next : routes.secondaryPriorityRouteVertices) count += EstimateEmptyBoardCellCount(*next);
    return count;
}

void ClearCheckingFlag(Board& board) {
    for (BoardCell* cell : board.Cells()) cell->checkingflag = false;
}

BoardCell* DoubleCheckOwned(BoardCell* boardcell) {
    return boardcell && !boardcell->isTemporaryOwned() ? boardcell : nullptr;
}

} // namespace Tolva::BoardUtil
