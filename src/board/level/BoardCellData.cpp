/*
 * Turns the text of one cell into at most one object for each category: tile, tile layer, block
 * and cover. ParseData splits the text at colons, and ParseToken stores each object's kind and
 * parameters in the fields of its category. Kind letters are looked up by their place in a list.
 * The generator, exit and direction queries read the stored tile parameters, so they tell
 * something only after parsing.
 */
#include "board/level/BoardCellData.h"

#include <initializer_list>

#include "board/level/LevelText.h"
#include "board/level/ObjectToken.h"

namespace Tolva {
namespace {

constexpr std::string_view UnusedCell = "O";

// Values of a tile's parameters.
constexpr int PlainGenerator = 1;
constexpr int BringdownGenerator = 2;
// Compared with parameter C, whereas the generator values are compared with S.
constexpr int BringdownExit = 1;

/// `kinds` are those of the letters from A on.
template <class Kind>
Kind KindOfLetter(char letter, std::initializer_list<Kind> kinds) {
    const int index = letter - 'A';
    // For a block, 'C' gives index 2 and so HORIZONTAL; a character before 'A' gives a negative
    // index, which must be tested before the list is read.
    return index >= 0 && index < std::ssize(kinds) ? kinds.begin()[index] : Kind::NONE;
}

} // namespace

void BoardCellData::ParseData(std::string_view token) {
    if (token == UnusedCell) {
        isNotUsing = true;
        return;
    }
    for (const std::string_view object : LevelText::Split(token, ':')) ParseToken(object);
}

void BoardCellData::ParseToken(std::string_view token) {
    const ObjectToken object = ObjectToken::Parse(token);
    // An object of a cell always has a record, so its kind's defaults hold rather than its constructor's.
    const GameBoardObjectParameter param = object.param.value_or(GameBoardObjectParameter{});
    switch (object.category) {
        case 'T':
            tiletype = ConvertServerTokenToClientEnumForTile(object.kind);
            tileparam = param;
            break;
        case 'Y':
            tilelayeredtype = ConvertServerTokenToClientEnumForTileLayered(object.kind);
            tilelayeredparam = param;
            break;
        case 'B':
            blocktype = ConvertServerTokenToClientEnumForBlock(object.kind);
            blockparam = param;
            break;
        case 'L':
            blocklayeredtype = ConvertServerTokenToClientEnumForBlockLayered(object.kind);
            blocklayeredparam = param;
            break;
        // An unknown category is skipped without an error and leaves the cell as it was.
        default: break;
    }
}

bool BoardCellData::IsGenerator() const {
    // A tile without S holds Absent, -1, which equals neither value, so it is no generator.
    return tileparam && (tileparam->S == PlainGenerator || tileparam->S == BringdownGenerator);
}

bool BoardCellData::IsBringdownDestination() const {
    return tileparam && tileparam->C == BringdownExit;
}

DropDirection BoardCellData::Direction() const {
    if (!tileparam) return DropDirection::S;
    // An absent D, or a digit that stands for no direction, falls back to S just as a missing tile
    // does.
    return DirectionFromDigit(tileparam->D).value_or(DropDirection::S);
}

E_Tiletype BoardCellData::ConvertServerTokenToClientEnumForTile(char letter) {
    return KindOfLetter(letter, {E_Tiletype::NORMAL, E_Tiletype::PIPE});
}

E_TileLayeredType BoardCellData::ConvertServerTokenToClientEnumForTileLayered(char letter) {
    return KindOfLetter(letter, {E_TileLayeredType::GRASS, E_TileLayeredType::CARPET});
}

E_Blocktype BoardCellData::ConvertServerTokenToClientEnumForBlock(char letter) {
    using enum E_Blocktype;
    // The order is part of the level format: an entry put in the middle would shift the meaning of
    // every later letter, so a new kind belongs at the end.
    return KindOfLetter(letter, {NORMAL, BOOMERANG, HORIZONTAL, VERTICAL, BOMB, BRINGDOWN, BOX, RAINBOW,
                                 WOODBLOCK, SHIELD, BUBBLE, JACKINTHEBOX, BIGPLATE, GAMCHO});
}

E_BlockLayeredType BoardCellData::ConvertServerTokenToClientEnumForBlockLayered(char letter) {
    using enum E_BlockLayeredType;
    return KindOfLetter(letter, {SPRINGJAIL, SLIME, ICE});
}

E_MissionType BoardCellData::ConvertServerTokenToClientEnumForETC(char letter) {
    return KindOfLetter(letter, {E_MissionType::GOLDBAR});
}

} // namespace Tolva
