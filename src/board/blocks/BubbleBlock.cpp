/*
 * Spreads a bubble into a neighbouring cell. One call tries one sort of prey and makes at most one
 * bubble, so a caller that wants to fall back on another sort must call again after false. The new
 * bubble takes the place of what was in the cell and plays an animation that grows away from its
 * source.
 */
#include "board/blocks/BubbleBlock.h"

#include <algorithm>

#include "board/BoardCell.h"
#include "board/GameBoardManager.h"
#include "framework/util/TolvaUtils.h"

namespace Tolva {
namespace {

bool IsPrey(const BoardCell& cell, BubbleBlock::Prey prey) {
    if (!cell.IsTileOccupiable()) return false;
    if (!cell.block) return prey == BubbleBlock::Prey::EmptyCell;
    // A covered block is prey of no sort. Neither is a block that is not special and not NORMAL,
    // such as another bubble.
    if (cell.block->IsLayered()) return false;
    if (cell.block->IsSpecial()) return prey == BubbleBlock::Prey::Special;
    return cell.block->type == E_Blocktype::NORMAL && prey == BubbleBlock::Prey::Normal;
}

} // namespace

BubbleBlock::BubbleBlock() : BlockBase(E_Blocktype::BUBBLE, Properties::BUBBLE_BLOCK) {}

bool BubbleBlock::RunBubble(Prey priority) {
    if (!boardcell) return false;
    // This is a copy, so the shuffle leaves the cell's own list in order.
    std::vector<BoardCell*> neighbours = boardcell->listNearBoardCell;
    TolvaUtils::ShuffleList(neighbours);
    const auto target = std::ranges::find_if(
        neighbours, [priority](const BoardCell* cell) { return IsPrey(*cell, priority); });
    if (target == neighbours.end()) return false;
    CreateBubble(**target);
    return true;
}

void BubbleBlock::CreateBubble(BoardCell& target) {
    // The swallowed block neither counts nor goes off.
    if (BlockBase* swallowed = target.block) {
        swallowed->SetReadyToDispose();
        // The link is cut on both sides, block and cell, before the new bubble moves in.
        swallowed->DetachFromBoardCell();
        target.DetachBlock();
    }

    auto& bubble = static_cast<BubbleBlock&>(*GameBoardManager::Instance().AllocBlock(E_Blocktype::BUBBLE));
    target.PlaceBlock(bubble);
    // The animation compares the two cells, so the bubble must have been placed first.
    bubble.PlayGenAnimation(*boardcell);
    PlaySound("sfx_obstacle_sand_flow");
    bubble.SetInvincible();
}

void BubbleBlock::PlayGenAnimation(const BoardCell& from) {
    DropDirection growth = from.Row < boardcell->Row ? DropDirection::N : DropDirection::S;
    // A difference in column overrides the row. From column 2 to column 3 the growth is E,
    // whatever the rows are.
    if (from.Col != boardcell->Col) growth = from.Col < boardcell->Col ? DropDirection::E : DropDirection::W;
    _skin.PlayOneShot(std::string("SANDMAKE_").append(SideWordOf(growth)));
}

std::string BubbleBlock::GetPopAnimationName() const {
    return _skin.IsSkeletal() ? Staged(Property().animation_pop) : BlockBase::GetPopAnimationName();
}

} // namespace Tolva
