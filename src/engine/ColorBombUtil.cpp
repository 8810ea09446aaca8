#include "engine/ColorBombUtil.h"

#include "board/Board.h"
#include "board/BoardCell.h"
#include "board/blocks/BlockBase.h"

namespace Tolva::ColorBombUtil {
namespace {

struct Shape {
    int score;
    /// Offsets from the shape's first cell in scan order: rows upwards, each from the left.
    std::vector<Vec2Int> offsets;
};

const std::vector<Shape>& Shapes() {
    static const std::vector<Shape> shapes = {
        // Lines of five and of four, and the square.
        {5, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
        {5, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}},
        {1, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        {1, {{0, 0}, {0, 1}, {0, 2}, {0, 3}}},
        {1, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
        // L shapes.
        {1, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}}},
        {1, {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}},
        {1, {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}}},
        {1, {{0, 0}, {0, 1}, {-2, 2}, {-1, 2}, {0, 2}}},
        // T shapes.
        {1, {{0, 0}, {1, 0}, {2, 0}, {1, 1}, {1, 2}}},
        {1, {{0, 0}, {0, 1}, {-1, 2}, {0, 2}, {1, 2}}},
        {1, {{0, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}}},
        {1, {{0, 0}, {-2, 1}, {-1, 1}, {0, 1}, {0, 2}}},
    };
    return shapes;
}

/// The first free cell either stays unused or is the first cell of one of the shapes.
Layout Search(const std::vector<BoardCell*>& free) {
    if (free.empty()) return {};

    const BoardCell& first = *free.front();
    Layout best = Search({free.begin() + 1, free.end()});
    for (const Shape& shape : Shapes()) {
        std::vector<BoardCell*> covered;
        std::vector<BoardCell*> rest = free;
        for (const Vec2Int offset : shape.offsets) {
            BoardCell* const cell = first.Neighbour(offset);
            if (std::erase(rest, cell) > 0) covered.push_back(cell);
        }
        if (covered.size() < shape.offsets.size()) continue;

        Layout layout = Search(rest);
        layout.score += shape.score;
        layout.shapes.push_back(std::move(covered));
        if (layout.score > best.score) best = std::move(layout);
    }
    return best;
}

} // namespace

Layout FindBestLayout(Board& board, const BoardCell& pivot, int colCount, int rowCount, int color) {
    std::vector<BoardCell*> usable;
    for (int row = pivot.Row; row < pivot.Row + rowCount; ++row) {
        for (int col = pivot.Col; col < pivot.Col + colCount; ++col) {
            BoardCell* const cell = board.getBoardCellByPos(col, row);
            if (cell && cell->block && cell->block->color == color) usable.push_back(cell);
        }
    }
    return Search(usable);
}

} // namespace Tolva::ColorBombUtil
