/*
 * Translates between a picture of a board in short words and the tokens of a level file. `ToJson`
 * reads a picture and writes the whole level as JSON, while `DrawBoard` turns a running board into
 * the same kind of picture. Both directions share the table of words, so a new piece needs one
 * entry there. Pictures show the top row first, whereas the parsed rows are kept bottom row first.
 */
#include "drive/levels/LevelSketch.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "board/Board.h"
#include "board/blocks/BlockBase.h"
#include "board/covers/BlockLayeredBase.h"
#include "board/level/LevelLayout.h"
#include "board/tiles/TileBase.h"
#include "board/tiles/TileLayeredBase.h"
#include "engine/GameState.h"

namespace Tolva::Drive {
namespace {

struct Word {
    std::string_view name;
    /// An object token of a level file, or a parameter of the tile when it begins with ".".
    std::string_view token;
};

// The order matters to `NameOf`, which takes the first entry of a kind: "?" has to come before "1"
// to "5", as it is the name replaced by the block's real color.
constexpr Word Words[] = {
    {"?", "BA"},      {"1", "BA.C1"},  {"2", "BA.C2"},   {"3", "BA.C3"},   {"4", "BA.C4"},  {"5", "BA.C5"},
    {"P", "BB"},      {"H", "BC"},     {"V", "BD"},      {"B", "BE"},      {"drop", "BF"},  {"box", "BG"},
    {"R", "BH"},      {"wood", "BI"},  {"shield", "BJ"}, {"bubble", "BK"}, {"truck", "BL"}, {"plate", "BM"},
    {"gamcho", "BN"}, {"rope", "LA"},  {"slime", "LB"},  {"ice", "LC"},    {"grass", "YA"}, {"carpet", "YB"},
    {"gen", ".S1"},   {"exit", ".C1"}, {"E", ".D1"},     {"N", ".D2"},     {"W", ".D3"},
};

// Builds the tile token with its parameters first and the objects after it, whatever their order
// in the picture. "1+ice+carpet" becomes "TA:BA.C1:LC:YB", and "pipe+gen" becomes "TB.S1".
std::string CellToken(const std::string& cell) {
    if (cell == "#") return "O";

    std::string tile = "TA";
    std::string objects;
    std::istringstream parts(cell);
    for (std::string part; std::getline(parts, part, '+');) {
        if (part == ".") continue;
        if (part == "pipe") {
            tile[1] = 'B';
            continue;
        }
        // What follows the first dot is passed on unchanged for objects: "box.L2" is looked up as
        // "box" and gives ":BG.L2".
        const std::string name = part.substr(0, part.find('.'));
        const Word* const word = std::ranges::find(Words, name, &Word::name);
        if (word == std::end(Words)) throw std::invalid_argument("unknown part in the cell " + cell);

        if (word->token.starts_with('.')) {
            tile += word->token;
        } else {
            objects.append(":").append(word->token).append(part.substr(name.size()));
        }
    }
    return tile + objects;
}

/// The picture's cells, bottom row first.
std::vector<std::vector<std::string>> ReadRows(std::string picture) {
    // A slash and a line break both end a row, so a picture fits on one line.
    std::ranges::replace(picture, '/', '\n');
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(picture);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream cells(line);
        std::vector<std::string> row(std::istream_iterator<std::string>(cells), {});
        if (std::ssize(row) > LevelLayout::Columns)
            throw std::invalid_argument("the row is too long: " + line);
        // Blank lines are dropped, and each new row goes in front, which leaves the last line of
        // the picture at index 0.
        if (!row.empty()) rows.insert(rows.begin(), std::move(row));
    }
    if (std::ssize(rows) > LevelLayout::Rows) throw std::invalid_argument("the picture has too many rows");
    return rows;
}

/// The word for the piece of `category` whose kind letter `convert` turns into `piece`'s kind.
template <class Piece, class Kind>
std::string NameOf(const Piece& piece, char category, Kind (*convert)(char)) {
    // Compares kinds by converting the table's letters, so no second table from kinds to words is
    // needed. Entries for tile parameters begin with "." and match no category.
    const Word* const word = std::ranges::find_if(Words, [&](const Word& candidate) {
        return candidate.token[0] == category && convert(candidate.token[1]) == piece.type;
    });
    std::string name(word == std::end(Words) ? "other" : word->name);
    if (name == "?") name = std::to_string(piece.color);
    // Health above 1 becomes a suffix that `CellToken` reads back, such as "box.L2".
    return piece.health > 1 ? name + ".L" + std::to_string(piece.health) : name;
}

// Draws the block, its cover and the layer on the floor. Generators, exits and directions are left
// out, so a drawn board is not a full sketch of its level.
std::string DrawCell(const BoardCell& cell) {
    if (!cell.isUsing) return "#";
    if (!cell.IsTileOccupiable()) return "pipe";

    std::string text = ".";
    // The block's word replaces the dot, while covers and layers are appended: an empty cell with
    // carpet reads ".+carpet".
    if (cell.block) text = NameOf(*cell.block, 'B', BoardCellData::ConvertServerTokenToClientEnumForBlock);
    if (cell.block && cell.block->layered) {
        text += "+" + NameOf(*cell.block->layered, 'L',
                             BoardCellData::ConvertServerTokenToClientEnumForBlockLayered);
    }
    if (cell.tile->layered) {
        text += "+" +
                NameOf(*cell.tile->layered, 'Y', BoardCellData::ConvertServerTokenToClientEnumForTileLayered);
    }
    return text;
}

} // namespace

std::string LevelSketch::ToJson(int level) const {
    const auto rows = ReadRows(board);
    std::string cells;
    for (const Vec2Int position : LevelLayout::TextOrder()) {
        // A picture may be smaller than the grid. Short rows are filled up at the end and missing
        // rows at the top: in "1 2 / 3", the cell after the 3 becomes "O".
        const bool isDrawn = position.y < std::ssize(rows) && position.x < std::ssize(rows[position.y]);
        if (!cells.empty()) cells += '-';
        cells += isDrawn ? CellToken(rows[position.y][position.x]) : "O";
    }
    if (!presets.empty()) cells += "^" + presets;

    // An ordered object keeps the keys as listed here, where the plain `json` type would sort
    // them.
    const nlohmann::ordered_json file = {
        {"gid", level},        {"move_cnt", moves},      {"clear_condition", goals}, {"drop_data", drops},
        {"board_data", cells}, {"system_data", systems}, {"mission_data", missions},
    };
    return file.dump(2);
}

std::string DrawBoard(const Board& board) {
    const GameState& state = GameState::Instance();
    std::string picture;
    // `maxrow` and `maxcol` are the last indices, not counts, so both loops include them. Rows run
    // from the top down to match what `ReadRows` expects.
    for (int row = state.maxrow; row >= 0; --row) {
        for (int col = 0; col <= state.maxcol; ++col) {
            if (!picture.empty()) picture += col == 0 ? " / " : " ";
            picture += DrawCell(*board.getBoardCellByPos(col, row));
        }
    }
    return picture;
}

} // namespace Tolva::Drive
