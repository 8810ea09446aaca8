/*
 * Sorts the movable blocks into specials and the rest, and answers the per-cell questions that a
 * search for possible moves asks.
 */
#include "engine/SwappableCells.h"

#include "board/Board.h"
#include "board/BoardCell.h"
#include "board/blocks/BlockBase.h"

namespace Tolva {

SwappableCells::SwappableCells(Board& board) {
    for (int col = 0; col < board.colCount; ++col) {
        for (int row = 0; row < board.rowCount; ++row) {
            BoardCell* const cell = board.getBoardCellByPos(col, row);
            // `IsUserSwappable` has to imply a block, because the next line reads it without a
            // null test.
            if (!cell->IsTileOccupiable() || !cell->IsUserSwappable()) continue;
            (cell->block->IsSpecial() ? specials : normals).push_back(cell);
        }
    }
}

bool IsSwapDestination(const BoardCell& cell) {
    return cell.IsTileOccupiable() && (!cell.block || cell.IsUserSwappable());
}

bool HoldsSwappableSpecial(const BoardCell& cell) {
    return cell.IsUserSwappable() && cell.block->IsSpecial();
}

bool IsCombinationPair(const BoardCell& special, const BoardCell& neighbour) {
    if (!neighbour.IsUserSwappable()) return false;
    // The rainbow rule reads one side only, so a rainbow block has to be passed as `special`.
    return neighbour.block->IsSpecial() ||
           (special.block->type == E_Blocktype::RAINBOW && neighbour.block->type == E_Blocktype::NORMAL);
}

} // namespace Tolva
