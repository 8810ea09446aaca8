// What the player can do: swaps, combinations, double taps, items and the finale tap.
#include "board/Board.h"
#include "board/BoardCell.h"
#include "board/blocks/BlockBase.h"
#include "engine/BoardUtil.h"
#include "engine/GameEngine.h"
#include "engine/GameState.h"
#include "engine/SwappableCells.h"
#include "framework/Global.h"
#include "framework/bus/Messages.h"
#include "framework/sound/SoundManager.h"
#include "framework/widget/WidgetManager.h"
#include "platform/core/Runtime.h"
#include "platform/scene/Camera.h"
#include "skills/BlockChanges.h"
#include "skills/GameSkillManager.h"
#include "skills/items/GameItemBase.h"
#include "skills/items/GameItemManager.h"

namespace Tolva {
namespace {

/// The HUD warns when a move leaves exactly this many.
constexpr int FewMovesLeft = 5;

/// The HUD's canvas lies between these two camera depths.
constexpr float CameraDepth = 1.0F;
constexpr float ItemModeCameraDepth = 2.0F;

using AddCombination = void (GameSkillManager::*)(Board&, BlockBase& master, BlockBase& slave);

/// A pair that includes a block of `kind` makes one of these two skills.
struct CombinationRule {
    // Matches on either side of the pair, so the order of the two blocks does not change which
    // rule applies.
    E_Blocktype kind;
    AddCombination withTwin;
    // Used when just one block is of `kind`. The partner is then of a kind that no earlier rule
    // has claimed.
    AddCombination withOther;
};

/// Strongest kind first: the first rule that applies wins.
constexpr CombinationRule CombinationRules[] = {
    {E_Blocktype::RAINBOW, &GameSkillManager::AddDoubleWildCombinationSkill,
     &GameSkillManager::AddWildCombinationSkill},
    {E_Blocktype::BOOMERANG, &GameSkillManager::AddDoubleTwoByTwoCombinationSkill,
     &GameSkillManager::AddTwoByTwoCombinationSkill},
    {E_Blocktype::BOMB, &GameSkillManager::AddDoubleThreeByThreeCombinationSkill,
     &GameSkillManager::AddThreeByThreePlusFourByOneCombinationSkill},
};

/// Null when the two special kinds do not pair.
AddCombination FindCombination(E_Blocktype first, E_Blocktype second) {
    // For BOMB with RAINBOW the first rule already applies through `second`; the kinds differ, so
    // the result is AddWildCombinationSkill and the BOMB rule is not reached. Moving a rule up or
    // down therefore changes what mixed pairs do.
    for (const CombinationRule& rule : CombinationRules) {
        if (first == rule.kind || second == rule.kind)
            return first == second ? rule.withTwin : rule.withOther;
    }
    // Reached only when neither block is a rainbow, boomerang or bomb. Two line blocks pair even
    // if their types differ, while a line block with any other remaining kind gives null.
    return IsLineBlock(first) && IsLineBlock(second) ? &GameSkillManager::AddDoubleFourByOneCOmbinationSkill
                                                     : nullptr;
}

} // namespace

bool GameEngine::TakesInput() const {
    // A popup that fades out no longer catches touches, yet it is still in sight over the board.
    return _board && !_bSuspended && !_bHalted && !_bShowSetting && !Global::WidgetMgr().IsAnyPopupOnScreen();
}

void GameEngine::OnFrame(float /*delta*/) {
    const std::optional<Platform::Touch>& touch = Platform::TheInput().CurrentTouch();
    const bool listens = touch && TakesInput();

    // BoardInput gets touches in these two states only. An accepted swap or pop leaves USERTURN,
    // so no second move can start until the turn machine comes back to it.
    if (listens && (_enumEngineState == E_EngineState::USERTURN || _enumEngineState == E_EngineState::ITEM)) {
        _input.OnUpdateInput(*touch);
        return;
    }
    // Runs on every frame in which the board does not listen, frames without a touch included, so
    // a hold begun in the player's turn does not last into the next one.
    _input.ReleaseHold();
    // Only a new touch counts: a finger that was already down when the hint appeared does not skip
    // the finale, nor does a tap before the hint.
    if (listens && touch->phase == Platform::TouchPhase::Began && _enumEngineState == E_EngineState::FINALE &&
        _bShowHavest) {
        SkipFinale();
    }
}

// Leaves the state at FINALE. The turn machine moves on by itself once the shortened skills have
// come to rest.
void GameEngine::SkipFinale() {
    Global::SoundMgr().PlayUISFX("ZQ_sfx_ui_button", false);
    GameSkillManager::Instance().CutShort();
    BroadCastToWidget(MsgHideIngameBtnTap{});
}

// The combination is tried first, because two special blocks may combine where the swap alone
// would not be possible. A combination and a real swap cost a move; a fake swap does not.
void GameEngine::HandleSwap(BoardCell& source, BoardCell& target) {
    GameState::Instance().isCountingCombo = true;
    if (CheckCombineSwap(source, target)) {
        SwapCombine();
    } else if (BoardUtil::CheckSwapPossible(*_board, source, target)) {
        SwapBlock(source, target);
    } else {
        FakeSwapBlock(source, target);
    }
}

// More than a test: when it returns true, the combination skill has already been added, so the
// caller must go on to SwapCombine and must not call this again for the same swap.
bool GameEngine::CheckCombineSwap(BoardCell& first, BoardCell& second) {
    if (!HoldsSwappableSpecial(first) || !HoldsSwappableSpecial(second)) return false;
    // Both cells have passed HoldsSwappableSpecial before their blocks are read here. The block
    // that the player moved becomes the skill's master.
    const AddCombination add = FindCombination(first.block->type, second.block->type);
    if (!add) return false;

    (GameSkillManager::Instance().*add)(*_board, *first.block, *second.block);
    return true;
}

void GameEngine::SwapCombine() {
    EnableUI(false);
    // COMBINE instead of POSTSWAP, so that CompleteState first fires the bonus bombs that the
    // combination leaves.
    _enumEngineState = E_EngineState::COMBINE;
    _moduleHint.SetDirty();
    UseMove();
}

void GameEngine::SwapBlock(BoardCell& first, BoardCell& second) {
    EnableUI(false);
    _enumEngineState = E_EngineState::POSTSWAP;
    BoardUtil::SwapBlockByUser(first, second);
    _moduleHint.SetDirty();
    UseMove();
    Global::SoundMgr().PlayIngameSFX("sfx_block_common_move");
}

// Takes no move and leaves the hint as it is. When the blocks are at rest, FAKESWAP leads straight
// back to the player's turn without running the systems or obstacles.
void GameEngine::FakeSwapBlock(BoardCell& first, BoardCell& second) {
    EnableUI(false);
    _enumEngineState = E_EngineState::FAKESWAP;
    BoardUtil::FakeSwap(first, second);
    Global::SoundMgr().PlayIngameSFX("sfx_block_common_miss");
}

// Reads `cell.block` without a check, so the cell must hold a block. The turn then runs on from
// POSTSWAP as after a swap.
void GameEngine::PopBlock(BoardCell& cell) {
    EnableUI(false);
    cell.block->SetPopByUser();
    _enumEngineState = E_EngineState::POSTSWAP;
    _moduleHint.SetDirty();
    UseMove();
}

void GameEngine::UseMove() {
    GameState& state = GameState::Instance();
    state.UseMove(false);
    --state.RemainMove;
    // Tested for equality after the move is taken, so a move that leaves 4 sends nothing, while a
    // count that is raised and falls back to 5 sends the message again.
    if (state.CurrentMove == FewMovesLeft) BroadCastToWidget(MsgShow5MovesLeft{});
}

bool GameEngine::IsItemRunning() const {
    const GameItemBase* const item = GameItemManager::Instance().Current();
    return item && item->IsRunning;
}

void GameEngine::HandleItemSelected() {
    if (_isGameEnd || IsItemRunning()) return;

    EnableItemMode(true);
    // Replaces whatever state is running. The item bar must therefore be closed with
    // EnableUI(false) whenever the machine is not waiting for the player.
    _enumEngineState = E_EngineState::ITEM;
    GameItemManager::Instance().AllocHardCurrencyItem(GameState::Instance().CurrentItem(), false);
    _input.CancelSelect();
}

void GameEngine::HandleFirstBoardCellForItem(BoardCell& cell) {
    GameItemBase* const item = GameItemManager::Instance().Current();
    // TryExecute comes last, so it is asked only of an item that is not running yet. If it
    // refuses, nothing below happens and the state stays ITEM for another try.
    if (!item || item->IsRunning || !item->TryExecute(*_board, cell)) return;

    _moduleHint.SetDirty();
    // Makes this turn skip the obstacles that act before the player's turn; SetStateUserTurn
    // clears it.
    GameState::Instance().IsItemTurn = true;
    EnableItemMode(false);
    EnableUI(false);
    GameState::Instance().ItemUsed();
}

void GameEngine::HandleItemCanceled() {
    // The item bar also disarms when nothing is armed; that must not end the running turn.
    if (_enumEngineState != E_EngineState::ITEM || IsItemRunning()) return;

    EnableItemMode(false);
    // Goes through the whole turn start instead of just setting USERTURN, so the item bar is
    // opened and the hint is set up again.
    SetStateUserTurn(false);
    GameItemManager::Instance().CancelCurrentItem();
}

void GameEngine::EnableItemMode(bool enable) {
    if (gameCamera) gameCamera->depth = enable ? ItemModeCameraDepth : CameraDepth;
}

void GameEngine::EnableUI(bool active) {
    BroadCastToWidget(MsgIngameItemEnable(active));
}

} // namespace Tolva
