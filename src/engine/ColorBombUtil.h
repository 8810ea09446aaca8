#pragma once

#include <vector>

namespace Tolva {
class Board;
class BoardCell;
} // namespace Tolva

/// Rates an area of the board by the special blocks that one colour could form in it.
namespace Tolva::ColorBombUtil {

/// Shapes that share no cell, and their total score.
struct Layout {
    int score = 0;
    std::vector<std::vector<BoardCell*>> shapes;
};

/// The best-scoring set of lines of four and five, squares, L and T shapes on the blocks of `color`,
/// in the rectangle that extends right and up from `pivot`. A line of five scores 5, any other
/// shape 1. The search is exhaustive, so keep the rectangle small.
Layout FindBestLayout(Board& board, const BoardCell& pivot, int colCount, int rowCount, int color);

} // namespace Tolva::ColorBombUtil
