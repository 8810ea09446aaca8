#pragma once

#include <vector>

namespace Tolva {

class Board;
class BoardCell;

/// The cells whose block the player could move now, column by column from the bottom left.
struct SwappableCells {
    explicit SwappableCells(Board& board);

    std::vector<BoardCell*> specials;
    /// Everything else: normal blocks, shields and bring-down pieces.
    std::vector<BoardCell*> normals;
};

/// Whether a block may be swapped into `cell`: it is floor, and empty or itself swappable.
bool IsSwapDestination(const BoardCell& cell);

/// Whether `cell` holds a special block that can be swapped now.
bool HoldsSwappableSpecial(const BoardCell& cell);

/// Whether the swappable special in `special` makes a move with `neighbour` whatever the colours
/// around them: it meets another special, or it is a rainbow block that meets a normal one.
bool IsCombinationPair(const BoardCell& special, const BoardCell& neighbour);

} // namespace Tolva
