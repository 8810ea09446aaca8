/*
 * Decides whether the board still offers a move and, if not, can deal its blocks out anew.
 * `Shuffle` lifts the blocks off their cells, lets `ShuffleSearch` rearrange them, then links both
 * sides again and starts the movement.
 */
#include "engine/shuffle/ShuffleUtil.h"

#include <cmath>

#include "board/Board.h"
#include "board/BoardCell.h"
#include "board/blocks/BlockBase.h"
#include "engine/BoardUtil.h"
#include "engine/GameEngineConfig.h"
#include "engine/SwappableCells.h"
#include "engine/shuffle/ShuffleSearch.h"

namespace Tolva::ShuffleUtil {

bool CheckSuffleNessesary(Board& board) {
    const SwappableCells cells(board);
    return !CheckCombination(cells.specials) && !CheckNormalSwap(board, cells.normals);
}

bool CheckCombination(const std::vector<BoardCell*>& specialblocks) {
    for (const BoardCell* const cell : specialblocks) {
        for (const BoardCell* const neighbour : cell->listNearBoardCell) {
            if (IsCombinationPair(*cell, *neighbour)) return true;
        }
    }
    return false;
}

bool CheckNormalSwap(Board& board, const std::vector<BoardCell*>& normallist) {
    for (BoardCell* const cell : normallist) {
        for (BoardCell* const neighbour : cell->listNearBoardCell) {
            // An empty cell also passes as a destination, so sliding a block into a gap counts as
            // a move if it makes a match.
            if (!IsSwapDestination(*neighbour) || HoldsSwappableSpecial(*neighbour)) continue;
            if (BoardUtil::CheckSwapMakesMatch(board, *cell, *neighbour)) return true;
        }
    }
    return false;
}

bool Shuffle(Board& board) {
    const std::vector<BoardCell*> cells = GetShuffleableBoardCells(board);
    std::vector<BlockBase*> blocks;
    for (BoardCell* const cell : cells) {
        blocks.push_back(cell->block);
        // Both links are cut here, but the search restores only the cell's side; the loop below
        // restores the block's side.
        cell->block->DetachFromBoardCell();
        cell->DetachBlock();
    }

    const bool found = ShuffleSearch(board, cells, blocks).Run();
    for (size_t i = 0; i < cells.size(); ++i) {
        // `blocks[i]` was lifted from `cells[i]`, so the shared index puts each block back where
        // it was.
        if (!found) cells[i]->AttachBlock(*blocks[i]);
        cells[i]->block->AssignBoardCell(*cells[i]);
    }
    if (found) ShuffleDoneNormal(blocks);
    return found;
}

std::vector<BoardCell*> GetShuffleableBoardCells(Board& board) {
    std::vector<BoardCell*> cells;
    for (int col = 0; col < board.colCount; ++col) {
        for (int row = 0; row < board.rowCount; ++row) {
            BoardCell* const cell = board.getBoardCellByPos(col, row);
            if (cell->IsBlockShufflable()) cells.push_back(cell);
        }
    }
    return cells;
}

void ShuffleDoneNormal(const std::vector<BlockBase*>& blocks) {
    for (BlockBase* const block : blocks) ShuffleBlock(*block);
}

void ShuffleBlock(BlockBase& block) {
    constexpr float SpeedPerCell = GameEngineConfig::BELT_VELOCITY * 0.25F;
    constexpr float StartAlpha = 0.99F;

    // Needs the new cell to be assigned already, which `Shuffle` does before it starts the
    // movement.
    const BoardCell& cell = *block.boardcell;
    const float distance = std::hypot(cell.displayX - block.x(), cell.displayY - block.y());
    block.PlayAlphaScale(StartAlpha, 1.0F, true);
    // Speed grows with distance: a block three cell heights away gets three times `SpeedPerCell`,
    // so it arrives together with one that is a single height away.
    block.SetMoveToMyBoardCellPosition(SpeedPerCell * distance / GameEngineConfig::BOARDCELL_HEIGHT, 0.0F);
}

} // namespace Tolva::ShuffleUtil
