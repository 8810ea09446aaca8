/*
 * Swaps the block of a cell for a new one, either plain or as a transformation that keeps place
 * and cover. Both public functions go through Replace, which makes the new block, unlinks the old
 * one and marks it for disposal. TransformBlock carries the cover across around that call.
 */
#include "skills/BlockChanges.h"

#include <utility>

#include "board/BoardCell.h"
#include "board/GameBoardManager.h"
#include "board/blocks/BlockBase.h"
#include "board/covers/BlockLayeredBase.h"
#include "platform/core/Random.h"

namespace Tolva {

namespace {

BlockBase& Replace(BoardCell& cell, E_Blocktype type, const OptionalParameter& parameter) {
    BlockBase& made = *GameBoardManager::Instance().AllocBlock(type, parameter);
    if (BlockBase* old = cell.block) {
        // Cell and block point at each other, so both links are cut before the old block is marked
        // and the new one placed.
        cell.DetachBlock();
        old->DetachFromBoardCell();
        old->SetReadyToDispose();
    }
    cell.PlaceBlock(made);
    return made;
}

} // namespace

bool IsLineBlock(E_Blocktype type) {
    return type == E_Blocktype::VERTICAL || type == E_Blocktype::HORIZONTAL;
}

bool IsUnderSlime(const BlockBase& block) {
    return block.layered && block.layered->type == E_BlockLayeredType::SLIME;
}

BlockBase& PlaceNewBlock(BoardCell& cell, E_Blocktype type) {
    return Replace(cell, type, std::nullopt);
}

BlockBase& TransformBlock(BlockBase& target, E_Blocktype type, int color) {
    if (IsLineBlock(type)) {
        // The caller's line kind is overridden here: 0 gives VERTICAL and any other result
        // HORIZONTAL, even if the other one was asked for.
        type = Platform::GameRandom().Range(0, 2) == 0 ? E_Blocktype::VERTICAL : E_Blocktype::HORIZONTAL;
    }
    // The cover only changes hands, so it is not reported as removed.
    BlockLayeredBase* cover = std::exchange(target.layered, nullptr);
    BlockBase& made = Replace(*target.boardcell, type, GameBoardObjectParameter{.C = color});
    // Reads the target after Replace has marked it for disposal, so this relies on the mark not
    // destroying the block at once. Without this line a block caught in mid-fall would jump to the
    // cell's centre.
    made.SetPosition(target.Position());
    if (cover) {
        cover->DetachFromBlock();
        made.AttachBlockLayered(*cover);
    }
    return made;
}

} // namespace Tolva
