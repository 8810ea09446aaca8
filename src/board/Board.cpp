/*
 * Builds the full grid of cells once, finds cells by position or by point, and answers questions
 * about what stands on them. Each query scans the grid afresh and returns plain pointers that own
 * nothing, so a result describes the moment of the call and should not be kept while blocks pop or
 * move. The block queries share `FindBlocks` and differ in the test that they hand to it.
 */
#include "board/Board.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "board/blocks/BlockBase.h"
#include "board/level/GameLevelData.h"
#include "board/systems/BeltSystem.h"
#include "board/systems/GeneratorSystem.h"
#include "board/systems/GoldBarMission.h"
#include "board/tiles/TileBase.h"
#include "board/tiles/TileLayeredBase.h"

namespace Tolva {
namespace {

// Empty cells are skipped before the test runs, so `accept` may rely on having a block.
template <class Predicate>
std::vector<BlockBase*> FindBlocks(const Board& board, Predicate accept) {
    std::vector<BlockBase*> blocks;
    for (const BoardCell* cell : board.Cells()) {
        if (cell->block && accept(*cell->block)) blocks.push_back(cell->block);
    }
    return blocks;
}

/// The column or row that holds a coordinate; -1 or `count` beyond the grid.
int IndexAt(float coordinate, float cellSize, int count) {
    const auto cells = static_cast<float>(count);
    // The grid is centred on zero. With 9 cells of size 100, -450 gives 0, 0 gives 4 and 450 gives
    // 9, which is already outside. Rounding down matters at the low edge: -460 gives -1, where
    // cutting off the fraction would give column 0.
    const float index = std::floor((cellSize * cells / 2 + coordinate) / cellSize);
    // Clamping comes before the cast because a float too large for an int has no defined
    // conversion. Both limits lie off the grid, so `getBoardCellByPos` answers null for them.
    return static_cast<int>(std::clamp(index, -1.0F, cells));
}

} // namespace

// Columns must run inside rows: `getBoardCellByPos` computes the index as column plus row times
// `colCount`, and the queries promise this scan order.
Board::Board() {
    for (int row = 0; row < rowCount; ++row) {
        for (int col = 0; col < colCount; ++col) {
            _ownedCells.push_back(std::make_unique<BoardCell>(*this, col, row));
            _listBoardCells.push_back(_ownedCells.back().get());
        }
    }
}

// Defined here because the header only declares the belt, generator and mission classes, and
// `unique_ptr` needs the complete types to delete them.
Board::~Board() = default;

void Board::SetMapData(std::shared_ptr<const GameLevelData> data) {
    _leveldata = std::move(data);
}

BoardCell* Board::getBoardCellByPixel(float x, float y) const {
    return getBoardCellByPos(IndexAt(x, GameEngineConfig::BOARDCELL_WIDTH, colCount),
                             IndexAt(y, GameEngineConfig::BOARDCELL_HEIGHT, rowCount));
}

std::vector<TileBase*> Board::GetTilesByType(E_Tiletype type) const {
    std::vector<TileBase*> tiles;
    for (const BoardCell* cell : Cells()) {
        if (cell->tile && cell->tile->type == type) tiles.push_back(cell->tile);
    }
    return tiles;
}

std::vector<TileLayeredBase*> Board::GetTileLayeredByType(E_TileLayeredType type) const {
    std::vector<TileLayeredBase*> layers;
    for (const BoardCell* cell : Cells()) {
        TileLayeredBase* layer = cell->tile ? cell->tile->layered : nullptr;
        if (layer && layer->type == type) layers.push_back(layer);
    }
    return layers;
}

std::vector<BlockBase*> Board::GetBlocksByType(E_Blocktype type) const {
    return FindBlocks(*this, [type](const BlockBase& block) { return block.type == type; });
}

// Compares the colour alone, so blocks of other types that carry this colour are included.
std::vector<BlockBase*> Board::GetBlocksByColor(int color) const {
    return FindBlocks(*this, [color](const BlockBase& block) { return block.color == color; });
}

std::vector<BlockBase*> Board::GetSpecialBlocks() const {
    return FindBlocks(*this, [](const BlockBase& block) { return block.IsSpecial(); });
}

std::vector<BlockBase*> Board::GetNormalBlocksMatchable() const {
    return FindBlocks(*this, [](const BlockBase& block) { return block.IsMatchable(); });
}

std::vector<BlockBase*> Board::GetNormalBlocksWithNoObstacle() const {
    return FindBlocks(*this, [](const BlockBase& block) {
        return block.type == E_Blocktype::NORMAL && !block.IsLayered();
    });
}

// Takes the colour of the first remaining block, moves its whole group out of `rest`, and repeats.
// Colours 1, 2, 2, 1, 3 give groups of 2, 2 and 1, and the blocks of colour 2 are returned. Each
// round removes at least one block, so the loop ends; without normal blocks the result is empty.
std::vector<BlockBase*> Board::GetNumerousColoredNormalBlocks() const {
    std::vector<BlockBase*> rest = GetBlocksByType(E_Blocktype::NORMAL);
    std::vector<BlockBase*> largest;
    while (!rest.empty()) {
        // The colour is copied into the lambda because `erase_if` shifts the elements of `rest`
        // while the test is still in use.
        const auto isOfGroup = [color = rest.front()->color](const BlockBase* block) {
            return block->color == color;
        };
        std::vector<BlockBase*> group;
        std::ranges::copy_if(rest, std::back_inserter(group), isOfGroup);
        std::erase_if(rest, isOfGroup);
        // With `>=` a later group replaces an equally large earlier one.
        if (group.size() >= largest.size()) largest = std::move(group);
    }
    return largest;
}

} // namespace Tolva
