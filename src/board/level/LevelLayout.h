#pragma once

#include <array>
#include <string>
#include <vector>

#include "board/level/BoardCellData.h"
#include "engine/GameEngineConfig.h"

namespace Tolva {

struct PacketGameInfo;

// Positions in this file are board positions: row 0 is at the bottom.

struct PresetLayout {
    int column = 0;
    std::vector<BoardCellData> blocks;
};

struct BeltLayout {
    /// The columns and rows of one letter; zero for a letter that is no direction.
    static Vec2Int StepOf(char letter);

    /// One of L, R, U and D for each step.
    std::string letters;
    /// The start and the cell after each step; a closed belt lists its start only once.
    std::vector<Vec2Int> path;
    bool isClosed = false;
};

/// One thing that a generator may make.
struct GeneratorEntryLayout {
    static constexpr char BlockCategory = 'B';
    static constexpr char CoverCategory = 'L';

    char category = 0; ///< An entry that is neither BlockCategory nor CoverCategory never produces.
    E_Blocktype blocktype = E_Blocktype::NONE;
    E_BlockLayeredType blocklayeredtype = E_BlockLayeredType::NONE;
    OptionalParameter param;
    int maxcount = 0; ///< The most it makes in the level.
    int prob = 0;     ///< Its chance in percent.
};

struct GeneratorLayout {
    Vec2Int cell;
    std::vector<GeneratorEntryLayout> entries;
};

/// A group of gold bars of one size.
struct GoldBarsLayout {
    /// The top-left cell of each bar.
    std::vector<Vec2Int> pivots;
    Vec2Int size;
};

/// The board, system and mission texts of a level, parsed. The validator checks this record and the
/// board is built from it, so the two cannot read a file differently.
struct LevelLayout {
    static constexpr int Columns = GameEngineConfig::MAX_BOARD_COLUMN;
    static constexpr int Rows = GameEngineConfig::MAX_BOARD_ROW;
    static constexpr size_t CellCount = size_t{Columns} * Rows;

    /// Throws LevelFormatError for a text that breaks the grammar.
    static LevelLayout Parse(const PacketGameInfo& level);

    static bool IsOnGrid(Vec2Int position);
    /// The place in `cells` of a position on the grid.
    static size_t IndexOf(Vec2Int position);
    /// Every position in the order of the cell text: columns from the left, each from the top down.
    static const std::array<Vec2Int, CellCount>& TextOrder();

    const BoardCellData& At(Vec2Int position) const { return cells[IndexOf(position)]; }

    std::array<BoardCellData, CellCount> cells;
    std::vector<PresetLayout> presets;
    std::vector<BeltLayout> belts;
    std::vector<GeneratorLayout> generators;
    std::vector<GoldBarsLayout> goldBars;
};

} // namespace Tolva
