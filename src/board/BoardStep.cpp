// What a Board does during play: its queues, its turn hooks and its answers to pops.

#include <algorithm>

#include "board/Board.h"
#include "board/DropTarget.h"
#include "board/blocks/BubbleBlock.h"
#include "board/blocks/JackInTheBoxBlock.h"
#include "board/blocks/RainbowBlock.h"
#include "board/systems/BeltSystem.h"
#include "board/tiles/TileBase.h"
#include "engine/BoardUtil.h"
#include "engine/GameState.h"
#include "engine/MatchUtil.h"
#include "framework/util/TolvaUtils.h"
#include "skills/GameSkillManager.h"

namespace Tolva {

// A frozen board leaves its queues as they are, and the work goes on after the freeze. Each queue
// is measured only when its turn comes, so a cell that a swap or drop handler adds to a later
// queue is still handled in the same step.
void Board::UpdateMe(float /*delta*/) {
    if (GameState::Instance().IsBoardFreeze) return;
    HandleSwapCompleteList();
    HandleDropCompeleteList();
    HandleEmptyList();
}

// Cells that are queued during the pass wait for the next step.
void Board::WorkOff(std::vector<BoardCell*>& queue, void (Board::*handle)(BoardCell&)) {
    // The count is fixed before the loop, and the cells are reached by index because a handler may
    // append to this same vector and move its storage. With 3 cells queued and 2 added on the way,
    // 3 are handled and erased and the 2 remain.
    const size_t count = queue.size();
    for (size_t index = 0; index < count; ++index) (this->*handle)(*queue[index]);
    queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(count));
}

void Board::HandleSwapCompleteList() {
    // Normal blocks first, so that a swapped special does not blow away its partner's match.
    auto others = _listSwapComplete.begin();
    // `others` marks the first cell that is not a normal block. Each rotation moves one normal
    // block there and shifts the rest back by one, so both groups keep their order: vertical,
    // normal A, bomb, normal B becomes normal A, normal B, vertical, bomb. Cells without a block
    // count among the others.
    for (auto cell = others; cell != _listSwapComplete.end(); ++cell) {
        const BlockBase* block = (*cell)->block;
        if (block && block->type == E_Blocktype::NORMAL) std::rotate(others++, cell, cell + 1);
    }
    WorkOff(_listSwapComplete, &Board::HandleSwapComplete);
}

void Board::HandleSwapComplete(BoardCell& boardcell) {
    if (boardcell.IsActivatableByDoubleClick()) {
        boardcell.block->SetPopByUser();
    } else {
        MatchUtil::HandleMatch(BoardUtil::FindMatch(*this, boardcell), true);
    }
}

void Board::handleDropComplete(BoardCell& boardcell) {
    std::optional<MatchInfo> match = BoardUtil::FindMatch(*this, boardcell);
    // This has to come before HandleMatch, which takes the match over. The return also keeps a
    // matchable cell without a match from being reported again below.
    if (!MatchUtil::CheckMatch(match)) return;
    MatchUtil::HandleMatch(std::move(match), false);

    // Through a square, the search can move on to a longer run beside this cell and leave the
    // cell's own run standing. Nothing else would report that run.
    if (boardcell.IsMatchable()) onDropComplete(boardcell);
}

void Board::handleEmpty(BoardCell& boardcell) {
    // The cell may have been filled since it was queued.
    if (boardcell.block) return;
    // A generator makes its own block and never asks the cells upstream.
    if (boardcell.isGenerator) {
        boardcell.setNewBlock();
        return;
    }

    // The first block to take the cell gets it; the others choose elsewhere or stay.
    const BoardCell* upstream = BoardUtil::FindDropFromTopPriority(boardcell.dropFromRouteVertices);
    // The straight source is asked first and is looked up through pipes, whereas the secondary
    // sources below are taken as recorded.
    if (upstream && upstream->block) upstream->block->CheckDrop();
    for (const BoardCell* source : boardcell.dropFromRouteVertices.secondaryPriorityRouteVertices) {
        if (source->block) source->block->CheckDrop();
    }
}

void Board::CheckPreDrop() {
    // Starts at the top row, so a block in row 3 is asked before the one in row 2.
    for (int row = rowCount - 1; row >= 0; --row) {
        for (int col = 0; col < colCount; ++col) {
            BlockBase* block = CellAt({col, row}).block;
            if (block && block->IsDroppableState()) block->CheckDrop();
        }
    }
}

void Board::RunSystem() {
    if (_sysBelt) _sysBelt->Run();
}

bool Board::RunObstacle() {
    return RunJackInTheBox();
}

bool Board::RunJackInTheBox() {
    bool hasActed = false;
    // There is no early return, so each truck gets its run even after another has acted.
    for (BlockBase* truck : GetBlocksByType(E_Blocktype::JACKINTHEBOX)) {
        if (static_cast<JackInTheBoxBlock*>(truck)->Run()) hasActed = true;
    }
    return hasActed;
}

bool Board::RunPreUserTurnObstacles() {
    // A bubble popped since the last ResetObstacles call, as noted by OnPop, keeps the others from
    // acting.
    return !isBubblePopped && RunBubble();
}

bool Board::RunBubble() {
    std::vector<BlockBase*> bubbles = GetBlocksByType(E_Blocktype::BUBBLE);
    TolvaUtils::ShuffleList(bubbles);
    using enum BubbleBlock::Prey;
    // The prey is the outer loop, so its rank outweighs the shuffled order: if one bubble can only
    // take a normal block and another an empty cell, the second acts. The shuffle decides between
    // bubbles that could take the same kind. At most one bubble acts in a call.
    for (const BubbleBlock::Prey prey : {EmptyCell, Normal, Special}) {
        for (BlockBase* bubble : bubbles) {
            if (static_cast<BubbleBlock*>(bubble)->RunBubble(prey)) return true;
        }
    }
    return false;
}

void Board::ResetObstacles() {
    isBubblePopped = false;
}

bool Board::CheckAndPopBonusBomb() {
    bool found = false;
    for (const BoardCell* cell : Cells()) {
        BlockBase* block = cell->block;
        if (block && (block->type == E_Blocktype::BONUSBOMB || block->type == E_Blocktype::BIGBONUSBOMB)) {
            // The loop goes on after a hit, so that one call sets off every bonus bomb on the
            // board.
            block->SetPopByEngine();
            found = true;
        }
    }
    return found;
}

// `boardcell` may be null. The block is still collected and a bubble still noted, but no tile is
// popped.
void Board::OnPop(BoardCell* boardcell, BlockBase& block) {
    GameState::Instance().CollectBlock(block);
    if (boardcell && boardcell->tile && block.IsPopAffactTile()) boardcell->tile->SetPop();
    if (block.type == E_Blocktype::BUBBLE) isBubblePopped = true;
}

void Board::OnSpecialPop(BoardCell& boardcell, SpecialBlockBase& block) {
    GameSkillManager& skills = GameSkillManager::Instance();
    const bool isCarpet = boardcell.IsCarpetSourceable();
    using enum E_Blocktype;
    // The casts and calls rely on the block's type. BIGBONUSBOMB shares the skill of BOMB, while
    // BONUSBOMB has its own, which is not told about carpet. Types without a case add no skill.
    switch (block.type) {
        case VERTICAL: skills.AddVerticalRemoveSkill(*this, boardcell, {.isCarpet = isCarpet}); break;
        case HORIZONTAL: skills.AddHorizontalRemoveSkill(*this, boardcell, {.isCarpet = isCarpet}); break;
        case BOMB:
        case BIGBONUSBOMB: skills.AddBombSkill2(*this, boardcell, isCarpet); break;
        case BONUSBOMB: skills.AddBonusBombSkill(*this, boardcell); break;
        case RAINBOW:
            skills.AddRainbowSkill(*this, boardcell, static_cast<RainbowBlock&>(block), isCarpet);
            break;
        case BOOMERANG: skills.AddNormalPlaneSkill(*this, boardcell, isCarpet, false); break;
        default: break;
    }
}

void Board::OnAffectNear(BoardCell& boardcell) {
    // The list holds the used cells on the four sides, not the diagonal ones.
    for (const BoardCell* neighbour : boardcell.listNearBoardCell) {
        if (neighbour->block) neighbour->block->SetAffectedByNear();
    }
}

void Board::OnPoppedBySkill(BoardCell& boardcell) {
    for (const BoardCell* neighbour : boardcell.listNearBoardCell) {
        if (neighbour->block) neighbour->block->SetAffectedByPoppedBySkill();
    }
}

void Board::OnBlockLayeredRemoved(BlockLayeredBase& blocklayered) {
    GameState::Instance().CollectBlockLayered(blocklayered);
}

void Board::OnMissionCollected(BoardCell& /*boardcell*/, const BoardCellEventData& data) {
    // The event data can hold other kinds of value; get_if then gives null and the event is
    // ignored.
    if (GoldBar* const* bar = std::get_if<GoldBar*>(&data)) GameState::Instance().CollectMission(*bar);
}

} // namespace Tolva
