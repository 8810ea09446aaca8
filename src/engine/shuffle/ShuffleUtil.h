#pragma once

#include <vector>

namespace Tolva {
class BlockBase;
class Board;
class BoardCell;
} // namespace Tolva

/// The reshuffle of a board that offers no move. Only uncovered normal blocks take part.
namespace Tolva::ShuffleUtil {

/// True when no swap makes a match or a combination. A lone special block does not count as a move.
bool CheckSuffleNessesary(Board& board);
/// Whether one of these specials lies beside a block that it combines with.
bool CheckCombination(const std::vector<BoardCell*>& specialblocks);
/// Whether one of these blocks makes a match when swapped with a neighbour that is not special.
bool CheckNormalSwap(Board& board, const std::vector<BoardCell*>& normallist);

/// Rearranges the blocks so that no match stands and some swap makes one, and sets them moving.
/// False, with the board exactly as before, when no such arrangement is found.
bool Shuffle(Board& board);

/// The cells that take part, column by column from the bottom left.
std::vector<BoardCell*> GetShuffleableBoardCells(Board& board);
/// Sets the rearranged blocks moving.
void ShuffleDoneNormal(const std::vector<BlockBase*>& blocks);
/// Sends a block to its new cell. Near or far, every block takes the same time.
void ShuffleBlock(BlockBase& block);

} // namespace Tolva::ShuffleUtil
