#pragma once

#include <string_view>

#include "board/BoardTypes.h"
#include "board/DropDirection.h"
#include "board/level/GameBoardObjectParameter.h"

namespace Tolva {

/// The parsed token of one cell or one preset entry, such as "TA.S1:YA.L2:BG.L3:LC".
/// A category that the token does not name stays NONE and has no parameter record.
struct BoardCellData {
    bool isNotUsing = false;
    E_Tiletype tiletype = E_Tiletype::NONE;
    OptionalParameter tileparam;
    E_TileLayeredType tilelayeredtype = E_TileLayeredType::NONE;
    OptionalParameter tilelayeredparam;
    E_Blocktype blocktype = E_Blocktype::NONE;
    OptionalParameter blockparam;
    E_BlockLayeredType blocklayeredtype = E_BlockLayeredType::NONE;
    OptionalParameter blocklayeredparam;

    /// Reads a whole cell token. Throws LevelFormatError when it is malformed.
    void ParseData(std::string_view token);
    /// Reads one object of a cell token, replacing an earlier object of its category.
    void ParseToken(std::string_view token);

    // What the tile's parameters say about the cell.
    bool IsGenerator() const;
    bool IsBringdownDestination() const;
    DropDirection Direction() const;

    // The kind letters, which mean the same in cells, presets, generators and goals.
    // A letter outside a table gives NONE.
    static E_Tiletype ConvertServerTokenToClientEnumForTile(char letter);
    static E_TileLayeredType ConvertServerTokenToClientEnumForTileLayered(char letter);
    static E_Blocktype ConvertServerTokenToClientEnumForBlock(char letter);
    static E_BlockLayeredType ConvertServerTokenToClientEnumForBlockLayered(char letter);
    static E_MissionType ConvertServerTokenToClientEnumForETC(char letter);
};

} // namespace Tolva
