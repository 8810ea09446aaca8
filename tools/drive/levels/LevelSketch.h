#pragma once

#include <string>

namespace Tolva {
class Board;
}

namespace Tolva::Drive {

/// A level with its board drawn as text: one line a row, top row first, cells separated by blanks.
/// A "/" also ends a row. The picture's bottom left cell is column 0, row 0.
///
/// A cell is "#" (not part of the board), or parts joined by "+":
///   blocks   1 to 5 (that colour), ? (a drawn colour), . (none), V, H, B (bomb), P (plane),
///            R (rainbow), drop (bring-down), box, wood, shield, bubble, truck, plate, gamcho
///   covers   ice, rope, slime
///   floors   grass, carpet
///   tile     pipe, gen (refills), exit, E, N, W (direction of its fall)
/// Blocks, covers and floors take the parameters of a level file: "box.L2", "truck.S1", "3+ice.L2".
struct LevelSketch {
    std::string board;
    /// The default goal is out of reach, so that the level goes on.
    std::string goals = "BH:999";
    int moves = 20;
    // As in a level file. Their positions count rows from the top of the whole grid, 8 being the
    // picture's bottom row.
    std::string drops = "10,10,10,10,10,0";
    std::string systems{};
    std::string missions{};
    std::string presets{};

    /// The text of the level file. Throws std::invalid_argument for a picture that cannot be read.
    std::string ToJson(int level) const;
};

/// The blocks, covers and floors of `board` in the notation above, rows joined by " / ". Health is
/// given when above 1; a cell without a block shows ".", or "pipe".
std::string DrawBoard(const Board& board);

} // namespace Tolva::Drive
