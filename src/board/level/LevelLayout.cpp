/*
 * Parses the board, system and mission texts of a level into one LevelLayout. Parse runs one
 * parser for each part, and each splits its text at ever finer separators down to numbers,
 * positions and object tokens. Nested Within calls put the field and, where known, the cell or
 * preset in front of a fault. Rows are written from the top but stored from the bottom, so
 * positions are converted as they are read.
 */
#include "board/level/LevelLayout.h"

#include "board/IngameUtility.h"
#include "board/level/LevelText.h"
#include "board/level/ObjectToken.h"
#include "board/level/PacketGameInfo.h"
#include "platform/core/Format.h"

namespace Tolva {
namespace {

using namespace LevelText;

constexpr std::string_view GoldBarKey = "C";

void ParseCells(std::string_view text, LevelLayout& layout) {
    const auto tokens = Split(text, '-');
    // Too few tokens must be refused here, since the loop advances through them without a further
    // test. Tokens beyond CellCount are not read.
    if (tokens.size() < LevelLayout::CellCount) {
        Refuse(Platform::Format("{0} cells instead of {1}", tokens.size(), LevelLayout::CellCount));
    }
    auto token = tokens.begin();
    for (const Vec2Int position : LevelLayout::TextOrder()) {
        Within(CellName(position), [&] { layout.cells[LevelLayout::IndexOf(position)].ParseData(*token); });
        ++token;
    }
}

PresetLayout ParsePreset(std::string_view text) {
    // Only the first colon ends the column: the tokens may hold more.
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) Refuse(text, "is not a preset: a column, a colon and blocks");

    PresetLayout preset;
    preset.column = ParseNumber(text.substr(0, colon));
    Within(Platform::Format("preset of column {0}", preset.column), [&] {
        // A preset has no row of its own; row 0 only completes the position so that the column can
        // be tested.
        if (!LevelLayout::IsOnGrid({preset.column, 0})) Refuse("off the grid");
        for (const std::string_view token : Split(text.substr(colon + 1), '-')) {
            BoardCellData block;
            block.ParseData(token);
            // An unused entry takes no place in the list, so the entries after it move up by one.
            if (!block.isNotUsing) preset.blocks.push_back(block);
        }
    });
    return preset;
}

void ParseBoardText(std::string_view text, LevelLayout& layout) {
    const auto parts = Split(text, '^');
    ParseCells(parts[0], layout);
    // Presets are read only when there are exactly two parts. An empty second part has to be
    // skipped, because Split would still give one empty piece and ParsePreset would refuse it.
    if (parts.size() != 2 || parts[1].empty()) return;
    for (const std::string_view entry : Split(parts[1], ',')) layout.presets.push_back(ParsePreset(entry));
}

BeltLayout ParseBelt(std::string_view text) {
    const auto parts = Split(text, ':');
    const Vec2Int start = ParsePosition(parts[0]);
    if (parts.size() < 2 || parts[1].empty()) Refuse(CellName(start) + ": a belt without steps");

    BeltLayout belt;
    belt.letters = parts[1];
    belt.path.push_back(start);
    // Each letter steps from the last cell: "RDLU" from (3,5) gives (4,5), (4,4), (3,4) and (3,5).
    // ParsePosition has checked only the start, so a later cell needs IsOnGrid before it goes to
    // IndexOf.
    for (const char letter : belt.letters) belt.path.push_back(belt.path.back() + BeltLayout::StepOf(letter));
    belt.isClosed = belt.path.back() == start;
    // A closed belt drops the repeated start and has as many cells as letters; an open one has one
    // cell more.
    if (belt.isClosed) belt.path.pop_back();
    return belt;
}

GeneratorEntryLayout ParseGeneratorEntry(std::string_view text) {
    const auto parts = Split(text, ',');
    if (parts.size() < 3) Refuse(text, "is not an object, a maximum and a chance");
    const ObjectToken object = ObjectToken::Parse(parts[0]);

    GeneratorEntryLayout entry;
    entry.category = object.category;
    // Kept optional, unlike in BoardCellData::ParseToken: an entry without parameters has no
    // record, so the constructor's values hold.
    entry.param = object.param;
    entry.maxcount = ParseNumber(parts[1]);
    entry.prob = ParseNumber(parts[2]);
    // The same kind letter means different things by category: 'B' is BOOMERANG for a block and
    // SLIME for a cover. Any other category leaves both kinds NONE.
    if (entry.category == GeneratorEntryLayout::BlockCategory) {
        entry.blocktype = BoardCellData::ConvertServerTokenToClientEnumForBlock(object.kind);
    } else if (entry.category == GeneratorEntryLayout::CoverCategory) {
        entry.blocklayeredtype = BoardCellData::ConvertServerTokenToClientEnumForBlockLayered(object.kind);
    }
    return entry;
}

GeneratorLayout ParseGenerator(std::string_view text) {
    const auto parts = Split(text, ':');
    GeneratorLayout generator;
    generator.cell = ParsePosition(parts[0]);
    Within(CellName(generator.cell), [&] {
        // Skips the cell. Split gives at least one piece, so subspan(1) is valid even when no
        // entries follow.
        for (const std::string_view entry : std::span(parts).subspan(1)) {
            generator.entries.push_back(ParseGeneratorEntry(entry));
        }
    });
    return generator;
}

GoldBarsLayout ParseGoldBars(std::string_view text) {
    const auto parts = Split(text, ':');
    if (parts.size() < 3) Refuse(text, "is not pivots, a width and a height");

    GoldBarsLayout group;
    for (const std::string_view pivot : Split(parts[0], ',')) group.pivots.push_back(ParsePosition(pivot));
    group.size = {ParseNumber(parts[1]), ParseNumber(parts[2])};
    return group;
}

/// Parses the items under `key` in a text of the form "key=item-item^key=item".
template <class Item>
std::vector<Item> ParseKeyedItems(std::string_view text, std::string_view key,
                                  Item (*parse)(std::string_view)) {
    std::vector<Item> items;
    // With key "C", the text "C=a-b^X=c" yields the items a and b. An empty text gives one empty
    // entry, which does not match "C", so the result is empty and not a fault.
    for (const std::string_view entry : Split(text, '^')) {
        const auto parts = Split(entry, '=');
        if (parts[0] != key) continue;
        if (parts.size() < 2) Refuse(key, "is a key without a value");
        // This finds a repeated key because Split gives at least one item, so the first occurrence
        // never leaves the list empty.
        if (!items.empty()) Refuse(key, "is a key that occurs twice");
        // A '-' ends an item, so no number inside one can carry a minus sign.
        for (const std::string_view item : Split(parts[1], '-')) items.push_back(parse(item));
    }
    return items;
}

} // namespace

// U adds to y because row 0 is at the bottom.
Vec2Int BeltLayout::StepOf(char letter) {
    switch (letter) {
        case 'L': return {-1, 0};
        case 'R': return {1, 0};
        case 'U': return {0, 1};
        case 'D': return {0, -1};
        default: return {};
    }
}

LevelLayout LevelLayout::Parse(const PacketGameInfo& level) {
    LevelLayout layout;
    Within("board_data", [&] { ParseBoardText(level.board_data, layout); });
    Within("system_data", [&] {
        // The system text is scanned once for each key, so the order of its entries does not
        // matter, and a fault in the belts is reported before one in the generators.
        layout.belts = ParseKeyedItems(level.system_data, GameEngineConfig::BOARD_SYSTEM_BELT, ParseBelt);
        layout.generators =
            ParseKeyedItems(level.system_data, GameEngineConfig::BOARD_SYSTEM_GENERATOR, ParseGenerator);
    });
    Within("mission_data",
           [&] { layout.goldBars = ParseKeyedItems(level.mission_data, GoldBarKey, ParseGoldBars); });
    return layout;
}

bool LevelLayout::IsOnGrid(Vec2Int position) {
    return position.x >= 0 && position.x < Columns && position.y >= 0 && position.y < Rows;
}

size_t LevelLayout::IndexOf(Vec2Int position) {
    // The position must be on the grid: a negative coordinate would turn into a huge index. Cells
    // lie row by row, so (2,1) is at 2 + Columns.
    return static_cast<size_t>(position.x) + static_cast<size_t>(position.y) * Columns;
}

const std::array<Vec2Int, LevelLayout::CellCount>& LevelLayout::TextOrder() {
    static const auto order = [] {
        std::array<Vec2Int, CellCount> positions;
        for (int token = 0; Vec2Int & position : positions) {
            // The text runs down each column: token 0 is the top of column 0 and token Rows the
            // top of column 1. The call then turns the row from the top into a board row.
            position = IngameUtility::ReverseYBoardCoordinate(token / Rows, token % Rows);
            ++token;
        }
        return positions;
    }();
    return order;
}

} // namespace Tolva
