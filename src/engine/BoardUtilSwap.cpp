// Swap tests, and the swaps that the player makes.
#include <algorithm>

#include "board/Board.h"
#include "board/BoardCell.h"
#include "board/blocks/BlockBase.h"
#include "board/blocks/ToyBallBlock.h"
#include "engine/BoardUtil.h"
#include "engine/GameEngine.h"
#include "engine/GameEngineConfig.h"

namespace Tolva::BoardUtil {
namespace {

/// Exchanges the blocks of two cells for as long as it lives.
class TrialSwap {
public:
    TrialSwap(BoardCell& first, BoardCell& second) : _first(first), _second(second) {
        // This is a real exchange on the board, without any movement on screen, so the searches
        // need no special case for a trial.
        PreSwapBlock(_first, _second);
    }
    // A second exchange undoes the first, provided that nothing else has moved the two blocks in
    // between.
    ~TrialSwap() { PreSwapBlock(_first, _second); }
    // A copy would exchange the blocks once more when it is destroyed and leave them in the wrong
    // cells.
    TrialSwap(const TrialSwap&) = delete;
    TrialSwap& operator=(const TrialSwap&) = delete;

private:
    BoardCell& _first;
    BoardCell& _second;
};

// An empty cell does not count as unswappable, so a block may be tested against an empty
// neighbour.
bool HoldsUnswappable(const BoardCell& cell) {
    return cell.block && !cell.block->IsSwappableState();
}

bool ForcesSwap(const BoardCell& cell) {
    return cell.block && cell.block->IsSwapForced();
}

// Cuts the link between cell and block on both sides. The pointer is taken before the cell lets go
// of it, and is null for an empty cell.
BlockBase* Lift(BoardCell& cell) {
    BlockBase* const block = cell.block;
    cell.DetachBlock();
    if (block) block->DetachFromBoardCell();
    return block;
}

void Put(BoardCell& cell, BlockBase* block) {
    // Null means that the other cell was empty, so this one stays empty after the exchange.
    if (!block) return;
    cell.AttachBlock(*block);
    block->AssignBoardCell(cell);
}

/// Starts the move of the block that an exchange has just given to `cell`.
void StartSwapMove(BoardCell& cell, const Ref<SceneObject>& trail, bool inFront, bool iscarpet) {
    // The exchange has moved an empty place here, so there is nothing to animate and the board is
    // told instead.
    if (!cell.block) {
        cell.GetBoard().onEmpty(cell);
        return;
    }
    cell.block->SetSwap(trail, inFront);
    if (cell.IsActivatableByDoubleClick()) cell.block->IsPopBySomthingCarpeted = iscarpet;
}

} // namespace

// The order of the arguments matters: only a toy ball in `first` may also go diagonally, while one
// in `second` adds nothing.
bool CheckSwapPossiblePosition(const BoardCell& first, const BoardCell& second) {
    if (std::ranges::count(first.listNearBoardCell, &second) > 0) return true;
    return first.Holds(E_Blocktype::TOYBALL) && std::ranges::count(first.listDiagnalBoardCell, &second) > 0;
}

bool CheckSwapPossible(Board& board, BoardCell& first, BoardCell& second) {
    // This comes before the unswappable test, so a toy ball may be rolled towards a block that
    // cannot be swapped.
    if (first.Holds(E_Blocktype::TOYBALL)) return true;
    if (HoldsUnswappable(first) || HoldsUnswappable(second)) return false;
    // A forced swap still needs both blocks to be swappable, because the test above has already
    // run.
    if (ForcesSwap(first) || ForcesSwap(second)) return true;
    if (first.Holds(E_Blocktype::RAINBOW) && second.Holds(E_Blocktype::NORMAL)) return true;
    if (first.Holds(E_Blocktype::NORMAL) && second.Holds(E_Blocktype::RAINBOW)) return true;
    // Any other pair, two rainbows included, has to make a match. This is the only test that moves
    // blocks, and it runs last.
    return CheckSwapMakesMatch(board, first, second);
}

bool CheckSwapMakesMatch(Board& board, BoardCell& first, BoardCell& second) {
    const TrialSwap trial(first, second);
    // The result is worked out before `trial` is destroyed, so HasMatch sees the exchanged blocks
    // and the caller gets the board back unchanged.
    return HasMatch(board, first) || HasMatch(board, second);
}

std::vector<HintInfo> FindPossibleHintInfo(Board& board, BoardCell& first, BoardCell& second) {
    std::vector<HintInfo> hints;
    // Only a rainbow in `first` is considered here, so the opposite direction needs a call with
    // the cells the other way round. The test must precede the trial, which would exchange the
    // contents of the two cells.
    if (first.Holds(E_Blocktype::RAINBOW) && second.Holds(E_Blocktype::NORMAL) && second.IsUserSwappable()) {
        hints.push_back({{first.block, second.block}});
    }

    const TrialSwap trial(first, second);
    for (BoardCell* const cell : {&first, &second}) {
        const std::optional<MatchInfo> match = FindMatch(board, *cell);
        if (match && match->isMatchableSet()) {
            // The hint keeps blocks and not cells: once the trial ends, the blocks are back in
            // their own places, while the matched cells no longer all hold the same blocks.
            hints.push_back({match->getMatchingBlocks(), match->GetMatchResultType()});
        }
    }
    return hints;
}

// Both blocks are lifted before either is put down, so each cell is free when its new block
// arrives. Either cell may be empty.
void SwapBlock(BoardCell& first, BoardCell& second) {
    BlockBase* const fromFirst = Lift(first);
    BlockBase* const fromSecond = Lift(second);
    Put(second, fromFirst);
    Put(first, fromSecond);
}

void PreSwapBlock(BoardCell& first, BoardCell& second) {
    SwapBlock(first, second);
}

void SwapBlockByUser(BoardCell& first, BoardCell& second) {
    // Read before any block moves, while the cells still hold what the player swapped. One such
    // cell is enough to set the flag for both.
    const bool iscarpet = first.IsCarpetSourceable() || second.IsCarpetSourceable();
    if (first.Holds(E_Blocktype::TOYBALL)) {
        MarbleRollByUser(first, second);
    } else if (first.Holds(E_Blocktype::RAINBOW) || second.Holds(E_Blocktype::RAINBOW)) {
        RainbowSwapByUser(first, second, iscarpet);
    } else {
        NormalSwapBlockByUser(first, second, iscarpet);
    }
}

void NormalSwapBlockByUser(BoardCell& first, BoardCell& second, bool iscarpet) {
    SwapBlock(first, second);
    // After the exchange `first` holds the block that came from `second`, and the block that
    // started in `first` is the one shown in front.
    StartSwapMove(first, GameEngine::SWAP_EFFECT_0, false, iscarpet);
    StartSwapMove(second, GameEngine::SWAP_EFFECT_1, true, iscarpet);
}

void RainbowSwapByUser(BoardCell& first, BoardCell& second, bool iscarpet) {
    // With a rainbow in both cells, the one in `first` takes the part of the rainbow and the other
    // becomes the partner.
    const bool rainbowMoved = first.Holds(E_Blocktype::RAINBOW);
    // These refer to blocks and not to cells, so they stay right after SwapBlock. Both cells must
    // hold a block.
    BlockBase& rainbow = rainbowMoved ? *first.block : *second.block;
    BlockBase& partner = rainbowMoved ? *second.block : *first.block;
    rainbow.color = partner.color;
    rainbow.IsPopBySomthingCarpeted = iscarpet;
    // The partner waits for the rainbow's laser instead of matching or falling on its own.
    partner.IsFurtherActionPrevented = true;

    SwapBlock(first, second);
    first.block->SetSwap(GameEngine::SWAP_EFFECT_0, false);
    second.block->SetSwap(GameEngine::SWAP_EFFECT_1, false);
}

void MarbleRollByUser(BoardCell& first, BoardCell& second) {
    if (auto* const ball = dynamic_cast<ToyBallBlock*>(first.block)) {
        // The direction is the difference in cells: a ball in (3, 4) sent to (4, 5) rolls by {1,
        // 1}. `second` only gives the direction, and its block is not touched. If `first` holds no
        // toy ball, nothing happens.
        ball->SetRoll({second.Col - first.Col, second.Row - first.Row},
                      GameEngineConfig::MARBLE_ROLLING_COUNT);
    }
}

// No block changes its cell. Each one is only given the other cell's position as the target of its
// move, and an empty cell is skipped.
void FakeSwap(BoardCell& first, BoardCell& second) {
    if (first.block) {
        first.block->SetFakeSwap(second.DisplayPosition(), GameEngine::SWAP_EFFECT_0,
                                 GameEngine::SWAP_EFFECT_BACK_0, true);
    }
    if (second.block) {
        second.block->SetFakeSwap(first.DisplayPosition(), GameEngine::SWAP_EFFECT_1,
                                  GameEngine::SWAP_EFFECT_BACK_1, false);
    }
}

} // namespace Tolva::BoardUtil
