// The parsers refuse what breaks the grammar. This file refuses what reads well but cannot be played.

#include <algorithm>
#include <bitset>
#include <initializer_list>
#include <vector>

#include "board/blocks/BigPlateBlock.h"
#include "board/level/GameLevelData.h"
#include "board/level/LevelFile.h"
#include "board/level/LevelText.h"
#include "platform/core/Format.h"

namespace Tolva {
namespace {

using LevelText::Within;
using CellSet = std::bitset<LevelLayout::CellCount>;

// Never returns: Refuse leaves by an exception, so the code after a failed check may rely on the
// condition it tested.
[[noreturn]] void RefuseCell(Vec2Int position, std::string_view fault) {
    LevelText::Refuse(LevelText::CellName(position) + ": " + std::string(fault));
}

// The grid test comes first because At may only be asked about a cell that exists. Walks can
// therefore step past the edge and simply get false here.
bool IsUsed(const LevelLayout& layout, Vec2Int position) {
    return LevelLayout::IsOnGrid(position) && !layout.At(position).isNotUsing;
}

/// Refuses `what` unless a block can stand at `position`.
void RequireFloor(const LevelLayout& layout, Vec2Int position, const std::string& what) {
    // The order matters: the first test ends the call for a position outside the grid, so the two
    // reads of At below it stay in range.
    if (!LevelLayout::IsOnGrid(position)) RefuseCell(position, what + " off the grid");
    if (layout.At(position).isNotUsing) RefuseCell(position, what + " on an unused cell");
    if (layout.At(position).tiletype == E_Tiletype::PIPE) RefuseCell(position, what + " on a pipe");
}

void CheckTiles(const LevelLayout& layout) {
    for (const Vec2Int position : LevelLayout::TextOrder()) {
        const BoardCellData& cell = layout.At(position);
        // An unused cell may lack a tile, so it is passed over before the tile is looked at.
        if (cell.isNotUsing) continue;
        if (cell.tiletype == E_Tiletype::NONE) RefuseCell(position, "a used cell without a tile");
        if (cell.IsGenerator()) RequireFloor(layout, position, "a generator");
    }
}

// Follows the fall direction from each cell until the walk leaves the used cells. Each step marks
// a new cell or refuses, so the walk is bounded by CellCount. Two neighbours that point at each
// other are refused on the third look: first, second, first again. Only straight steps are
// followed here, not slanting ones.
void CheckStraightRoutes(const LevelLayout& layout) {
    for (Vec2Int position : LevelLayout::TextOrder()) {
        // Starts empty for each walk, since two routes may run into the same cell without forming
        // a circle.
        CellSet passed;
        while (IsUsed(layout, position)) {
            if (passed[LevelLayout::IndexOf(position)]) RefuseCell(position, "blocks fall in a circle");
            passed.set(LevelLayout::IndexOf(position));
            position = position + StepOf(layout.At(position).Direction());
        }
    }
}

/// Gives the cells that plates take.
CellSet CheckPlates(const LevelLayout& layout) {
    CellSet taken;
    for (const Vec2Int anchor : LevelLayout::TextOrder()) {
        // A plate that is written into a cell of an earlier one is removed before it spreads out.
        if (layout.At(anchor).blocktype != E_Blocktype::BIGPLATE || taken[LevelLayout::IndexOf(anchor)])
            continue;
        for (const Vec2Int step : BigPlateBlock::Footprint) {
            // Tested ahead of RequireFloor so that the message names the anchor, which the level
            // text contains, and not a cell beyond the edge.
            if (!LevelLayout::IsOnGrid(anchor + step)) RefuseCell(anchor, "a plate off the grid");
            RequireFloor(layout, anchor + step, "a plate");
            taken.set(LevelLayout::IndexOf(anchor + step));
        }
    }
    return taken;
}

void CheckPresets(const LevelLayout& layout) {
    for (const PresetLayout& preset : layout.presets) {
        for (const BoardCellData& block : preset.blocks) {
            if (block.blocktype != E_Blocktype::BIGPLATE) continue;
            LevelText::Refuse(
                Platform::Format("preset of column {0}: a plate cannot drop in", preset.column));
        }
    }
}

void CheckBelts(const LevelLayout& layout, const CellSet& plates) {
    for (const BeltLayout& belt : layout.belts) {
        // Belongs to one belt, so only a return of the same path to a cell counts as a repeat.
        CellSet visited;
        for (const Vec2Int position : belt.path) {
            // Must precede IndexOf, because it proves that the position is on the grid and the
            // index fits both sets.
            RequireFloor(layout, position, "a belt");
            const size_t index = LevelLayout::IndexOf(position);
            if (visited[index]) RefuseCell(position, "a belt comes here twice");
            if (plates[index]) RefuseCell(position, "a belt crosses a plate");
            visited.set(index);
        }
    }
}

void CheckGenerators(const LevelLayout& layout) {
    for (const GeneratorLayout& generator : layout.generators) {
        RequireFloor(layout, generator.cell, "a generator");
        for (const GeneratorEntryLayout& entry : generator.entries) {
            if (entry.blocktype == E_Blocktype::BIGPLATE)
                RefuseCell(generator.cell, "a plate cannot drop in");
        }
    }
}

void CheckGoldBars(const LevelLayout& layout) {
    for (const GoldBarsLayout& group : layout.goldBars) {
        for (const Vec2Int pivot : group.pivots) {
            // A size of zero or less would pass the comparison below, so it is refused first.
            if (group.size.x < 1 || group.size.y < 1) RefuseCell(pivot, "a gold bar without cells");
            // A bar grows from its pivot towards higher x and lower y. With pivot.y at 2 it has
            // rows 2, 1 and 0, so size.y may be 3 at most. Comparing with the room left avoids
            // adding a large size to the pivot.
            const bool fits = group.size.x <= LevelLayout::Columns - pivot.x && group.size.y <= pivot.y + 1;
            if (!fits) RefuseCell(pivot, "a gold bar off the grid");
        }
    }
}

/// The cells that refills may reach: the generators and every cell that their blocks may fall on to,
/// straight or aslant.
CellSet RefillArea(const LevelLayout& layout) {
    // Works as a stack of cells still to be looked at. Cells are pushed unchecked and sorted out
    // when popped, so it may hold duplicates and positions off the grid.
    std::vector<Vec2Int> open;
    for (const Vec2Int position : LevelLayout::TextOrder()) {
        if (IsUsed(layout, position) && layout.At(position).IsGenerator()) open.push_back(position);
    }
    for (const GeneratorLayout& generator : layout.generators) open.push_back(generator.cell);

    CellSet reached;
    while (!open.empty()) {
        const Vec2Int position = open.back();
        open.pop_back();
        // Skipping cells already reached is what ends the loop when routes meet, and IsUsed
        // shields IndexOf from positions off the grid.
        if (!IsUsed(layout, position) || reached[LevelLayout::IndexOf(position)]) continue;
        reached.set(LevelLayout::IndexOf(position));
        const Vec2Int ahead = StepOf(layout.At(position).Direction());
        // Swapping the coordinates of a straight step gives one across it. For ahead {0, 1}, aside
        // is {1, 0}, and the steps tried are {0, 1}, {1, 1} and {-1, 1}.
        const Vec2Int aside{ahead.y, ahead.x};
        for (const Vec2Int step : {ahead, ahead + aside, ahead - aside}) open.push_back(position + step);
    }
    return reached;
}

/// A cell of a row or a column of three, or of a square of four, that refills alone could fill.
std::optional<Vec2Int> FindRefillMatch(const LevelLayout& layout) {
    const CellSet area = RefillArea(layout);
    // The area can include pipes, as blocks are followed through every used cell, so the tile must
    // be NORMAL as well.
    const auto isFilled = [&](Vec2Int position) {
        return LevelLayout::IsOnGrid(position) && area[LevelLayout::IndexOf(position)] &&
               layout.At(position).tiletype == E_Tiletype::NORMAL;
    };
    const auto fillsAll = [&](Vec2Int start, std::initializer_list<Vec2Int> shape) {
        return std::ranges::all_of(shape, [&](Vec2Int step) { return isFilled(start + step); });
    };
    // The shapes extend only towards higher x and y, because each is found from its lowest corner:
    // a row over x 3, 4 and 5 is met when the start has x 3. That start is the cell returned.
    for (const Vec2Int position : LevelLayout::TextOrder()) {
        if (fillsAll(position, {{0, 0}, {1, 0}, {2, 0}}) || fillsAll(position, {{0, 0}, {0, 1}, {0, 2}}) ||
            fillsAll(position, {{0, 0}, {1, 0}, {0, 1}, {1, 1}})) {
            return position;
        }
    }
    return std::nullopt;
}

/// Refills of one colour that can line up match, fall in again and match for ever: the turn would never
/// come back. One colour elsewhere only colours the blocks that the file places, which run out.
void CheckDropTable(const GameLevelData& record, std::string_view text) {
    const std::vector<int> colors = record.DrawableColors();
    // With two or more colours the table passes without a look at the board.
    if (colors.size() > 1) return;
    if (const std::optional<Vec2Int> match = FindRefillMatch(record.layout)) {
        LevelText::Refuse(text, Platform::Format("draws colour {0} alone, so refills match for ever at {1}",
                                                 colors.front(), LevelText::CellName(*match)));
    }
}

void CheckLayout(const LevelLayout& layout) {
    // Declared outside the lambdas because plates are found under board_data but needed for the
    // belts under system_data. CheckPlates must therefore run before CheckBelts.
    CellSet plates;
    Within("board_data", [&] {
        CheckTiles(layout);
        CheckStraightRoutes(layout);
        plates = CheckPlates(layout);
        CheckPresets(layout);
    });
    Within("system_data", [&] {
        CheckBelts(layout, plates);
        CheckGenerators(layout);
    });
    Within("mission_data", [&] { CheckGoldBars(layout); });
}

} // namespace

// Gives nothing for a level that passes, otherwise the text of the first fault. Faults met while
// parsing and faults met by the checks arrive as the same LevelFormatError and are reported alike;
// other exceptions go on to the caller.
std::optional<std::string> ValidateLevel(const PacketGameInfo& level) {
    try {
        GameLevelData record;
        record.ParseTempData(level);
        CheckLayout(record.layout);
        // Runs last because the search for matches walks the layout that CheckLayout has just
        // accepted.
        Within("drop_data", [&] { CheckDropTable(record, level.drop_data); });
        return std::nullopt;
    } catch (const LevelFormatError& error) {
        return error.what();
    }
}

} // namespace Tolva
