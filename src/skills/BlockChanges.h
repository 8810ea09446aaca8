#pragma once

#include "board/BoardTypes.h"

namespace Tolva {

class BlockBase;
class BoardCell;

bool IsLineBlock(E_Blocktype type);

/// Whether the block lies under slime, which no rainbow laser aims at.
bool IsUnderSlime(const BlockBase& block);

/// Makes a block of `type` on the centre of `cell`. A block that stands there is disposed of
/// without counting as popped.
BlockBase& PlaceNewBlock(BoardCell& cell, E_Blocktype type);

/// Replaces `target`, which must stand in a cell, by a block of `type` and `color` that takes
/// over its position and its cover. A line kind gets its direction at random.
BlockBase& TransformBlock(BlockBase& target, E_Blocktype type, int color);

} // namespace Tolva
