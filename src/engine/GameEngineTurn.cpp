// The fixed step and the turn machine.
//
//   start  SHOWINGSTARTSLIDE, TUTORIAL, SHOWINGGRAVITY, PREDROP, APPLYBOOSTER
//   turn   USERTURN, (COMBINE,) POSTSWAP, SYSTEM, OBSTACELTURN, PREUSERTURNOBSTACLETURN,
//          SHOWINGCOMBOTOASTEFFECT, APPLYBOOSTER; an item turn joins at OBSTACELTURN
//   win    PREFINALE, FINALE, POSTFINALE, END
//   loss   OUTOFMOVE or SHOWINGNOPOSSIBLEMOVESLIDE, END
#include "board/Board.h"
#include "board/GameBoardManager.h"
#include "engine/GameEngine.h"
#include "engine/GameState.h"
#include "engine/PowerUpSlotData.h"
#include "engine/shuffle/ShuffleUtil.h"
#include "framework/Global.h"
#include "framework/bus/Messages.h"
#include "framework/sound/SoundManager.h"
#include "presentation/effects/GameEffectManager.h"
#include "presentation/overlay/GameSceneEffectManager.h"
#include "services/analytics/AppEventDataManager.h"
#include "skills/GameSkillManager.h"
#include "skills/items/GameItemBase.h"
#include "skills/items/GameItemManager.h"

namespace Tolva {

using enum E_EngineState;

namespace {

/// Whether the state, besides a stable board, waits for the engine's popup to close.
bool WaitsForPopup(E_EngineState state) {
    // A popup flag left open has no effect on states outside this list: a cascade in POSTSWAP or
    // SYSTEM runs on beneath it.
    switch (state) {
        case SHOWINGSTARTSLIDE:
        case TUTORIAL:
        case SELECTPOWERUP:
        case OUTOFMOVE:
        case PREFINALE:
        case POSTFINALE:
        case SHOWINGNOPOSSIBLEMOVESLIDE: return true;
        default: return false;
    }
}

} // namespace

void GameEngine::OnFixedStep(float delta) {
    // Stops the managers and the turn machine together, so no state can pass while the board
    // stands still.
    if (!_board || _bSuspended || _bHalted) return;

    GameBoardManager::Instance().UpdateMe(delta);
    GameEffectManager::Instance().UpdateMe(delta);
    GameSkillManager::Instance().UpdateMe(delta);
    _board->UpdateMe(delta);
    _moduleHint.UpdateMe(delta);
    // Last in the step, so stability is judged after everything above has moved. CompleteState
    // runs at most once per step.
    UpdateState();
}

bool GameEngine::IsBoardStable() const {
    return GameBoardManager::Instance().IsStable() && GameSkillManager::Instance().IsStable() &&
           GameEffectManager::Instance().IsStable() && GameSceneEffectManager::Instance().IsStable();
}

bool GameEngine::CheckLevelClear() const {
    return GameState::Instance().IsCleared();
}

bool GameEngine::IsWon() const {
    switch (_enumEngineState) {
        case WAITFORSTABLETOSTARTFINALE:
        case PREFINALE:
        case FINALE:
        case POSTFINALE: return true;
        // A win, a loss and a quit all finish in END, so this state cannot tell a win.
        case END: return false;
        // Covers the cascade that follows the winning move, before the turn has ended and the
        // machine has noticed the win.
        default: return _board && CheckLevelClear();
    }
}

void GameEngine::UpdateState() {
    // Stands before the stability check because the finale keeps the board busy, and the hint has
    // to appear while it runs.
    if (_enumEngineState == FINALE) ShowFinaleTapHint();
    if (_bPopupOpened && WaitsForPopup(_enumEngineState)) return;
    if (IsBoardStable()) CompleteState();
}

// Called on every step in which the board is at rest. A state whose action sets nothing moving is
// left on the next step: a quiet SYSTEM passes to OBSTACELTURN at once.
void GameEngine::CompleteState() {
    switch (_enumEngineState) {
        // These states ignore stability and are left only by a call from elsewhere, such as
        // HandleSwap in USERTURN.
        case STANDBY:
        case USERTURN:
        case WAITFOREXTERNALSIGNAL:
        case END: break;

        case SHOWINGSTARTSLIDE: SetStateTutorial(); break;
        case TUTORIAL: SetStateShowingGravity(); break;
        case SHOWINGGRAVITY: SetStateSelectPowerup(); break;
        case SELECTPOWERUP: SetStatePreDrop(); break;
        case PREDROP:
        // The end of a turn shares this path with the start of the level, which lets a booster won
        // during the turn be placed before the next one.
        case SHOWINGCOMBOTOASTEFFECT: SetStateApplyBooster(); break;
        case APPLYBOOSTER: SetStateApplyBoosterComplete(); break;
        case APPLYPOWERUP: SetStateUserTurn(true); break;

        case COMBINE:
            // While bombs are fired the state stays COMBINE, so the check repeats each time the
            // board settles, until none is left.
            if (!CheckAndPopBonusBomb()) _enumEngineState = POSTSWAP;
            break;
        case POSTSWAP: SetStateSystem(); break;
        case SYSTEM: SetStateObstacleTurn(); break;
        case OBSTACELTURN:
            // SetStateObstacleTurn made the first run. Obstacles run again after each settling
            // until RunObstacle returns false.
            if (!_board->RunObstacle()) SetStatePreUserTurnObstacleTurn();
            break;
        case PREUSERTURNOBSTACLETURN: SetStateShowingComboToastEffect(); break;
        case ITEM:
            // An armed item that still waits for its target also leaves the board stable, so only
            // IsDone ends this state.
            if (const GameItemBase* item = GameItemManager::Instance().Current(); item && item->IsDone) {
                SetStateItemComplete();
            }
            break;

        case SHOWINGSHUFFLESLIDE: SetStateShuffle(); break;
        case SHUFFLE:
        case FAKESWAP: SetStateUserTurn(false); break;

        case OUTOFMOVE: SetStateOutOfMoveComplete(); break;
        case SHOWINGNOPOSSIBLEMOVESLIDE: FailGameByNoMorePossibleMove(); break;
        case WAITFORSTABLETOSTARTFINALE: SetStatePreFinale(); break;
        case PREFINALE: SetStateFinale(); break;
        case FINALE: _enumEngineState = POSTFINALE; break;
        case POSTFINALE: ClearGame(); break;
    }
}

void GameEngine::SetStateTutorial() {
    _enumEngineState = TUTORIAL;
    CustomShowTutorialPopup();
}

void GameEngine::SetStateShowingGravity() {
    _enumEngineState = SHOWINGGRAVITY;
    GameSkillManager::Instance().AddShowingGravitySkill(*_board);
}

void GameEngine::SetStateSelectPowerup() {
    _enumEngineState = SELECTPOWERUP;
    SetStatePreDrop();
}

void GameEngine::SetStatePreDrop() {
    _enumEngineState = PREDROP;
    _board->CheckPreDrop();
}

void GameEngine::SetStateApplyBooster() {
    _enumEngineState = APPLYBOOSTER;
    const GameState& state = GameState::Instance();
    // SetStateApplyBoosterForAds clears `boosterApplied` in mid-turn, which makes this test fail
    // and the skill run as that turn ends.
    if (state.boosterApplied && state.boosters.empty()) {
        SetStateApplyBoosterComplete();
    } else {
        GameSkillManager::Instance().AddApplyBoosterSkill(*_board);
    }
}

void GameEngine::SetStateApplyBoosterForAds() {
    if (!_board) return;
    if (_enumEngineState != USERTURN) {
        // The reward can come after the player's next move, whose turn must not be cut short.
        GameState::Instance().boosterApplied = false;
        return;
    }
    // An item armed and disarmed now would begin the next turn while blocks are still being replaced.
    EnableUI(false);
    _enumEngineState = APPLYBOOSTER;
    _moduleHint.SetDirty();
    GameSkillManager::Instance().AddApplyBoosterSkill(*_board);
}

void GameEngine::SetStateApplyBoosterComplete() {
    // The flag is still false before the first player's turn, so the opening board is not
    // reshuffled for offering only lone special blocks. Later turns pass true.
    SetStateUserTurn(GameState::Instance().isFirstUserturnStarted);
}

void GameEngine::SetStateApplyPowerup() {
    _enumEngineState = APPLYPOWERUP;
    const GameState& state = GameState::Instance();
    if (state.IsPowerUpReady()) {
        state.PowerupSlotData->Apply();
    } else {
        SetStateUserTurn(true);
    }
}

void GameEngine::SetStateUserTurn(bool softsuffleallowed) {
    GameState& state = GameState::Instance();
    // The win is tested before the move count: a last move that takes CurrentMove to 0 and meets
    // the goals leads to the finale, not to the continue popup.
    if (CheckLevelClear()) {
        SetStatePreFinale();
        return;
    }
    // The END test keeps a level that is already over from opening the popup again.
    if (state.CurrentMove == 0 && _enumEngineState != END) {
        _enumEngineState = OUTOFMOVE;
        CustomShowOutOfMovePopup();
        return;
    }
    // Relies on the order of E_EngineState. States that hand the turn over, such as APPLYBOOSTER,
    // ITEM, SHUFFLE and FAKESWAP, must not be declared before USERTURN, or the player's turn would
    // not start.
    if (_isGameEnd || _enumEngineState < USERTURN) return;

    _enumEngineState = USERTURN;
    EnableUI(true);
    _board->ResetObstacles();
    state.isFirstUserturnStarted = true;
    state.bringdownCollectedAtThisTurn = false;
    state.IsItemTurn = false;

    // SetHint both looks for a move and prepares the hint. Without a move the board is reshuffled
    // whatever `softsuffleallowed` says; with one, the second test counts only if the flag is set.
    if (!_moduleHint.SetHint(*_board) || (softsuffleallowed && ShuffleUtil::CheckSuffleNessesary(*_board))) {
        SetStateShowingShuffleSlide();
    } else {
        _moduleHint.StartHint();
    }
}

bool GameEngine::CheckAndPopBonusBomb() {
    return _board->CheckAndPopBonusBomb();
}

void GameEngine::SetStateSystem() {
    _enumEngineState = SYSTEM;
    _board->RunSystem();
}

void GameEngine::SetStateObstacleTurn() {
    _enumEngineState = OBSTACELTURN;
    // The result can be ignored: if nothing happened, the board is still stable on the next step
    // and CompleteState asks again.
    _board->RunObstacle();
}

void GameEngine::SetStatePreUserTurnObstacleTurn() {
    _enumEngineState = PREUSERTURNOBSTACLETURN;
    // The state is set even in an item turn, so the machine passes through here and goes on to the
    // combo toast.
    if (!GameState::Instance().IsItemTurn) _board->RunPreUserTurnObstacles();
}

void GameEngine::SetStateShowingComboToastEffect() {
    _enumEngineState = SHOWINGCOMBOTOASTEFFECT;
    GameState& state = GameState::Instance();
    // The toast is waited for when the finale, a popup or a power-up would cover it.
    const bool waits = CheckLevelClear() || state.CurrentMove == 0 || state.IsPowerUpReady();
    // Must come before ResetCombo, which would otherwise wipe the combo that the toast shows.
    GameSceneEffectManager::Instance().AddComboToastEffect(state.CurrentCombo(), waits);
    state.ResetCombo();
}

void GameEngine::SetStateItemComplete() {
    SetStateObstacleTurn();
    GameState::Instance().ItemExecuteComplete();
    GameItemManager::Instance().CompleteCurrentItem();

    _moduleHint.Clear();
    const bool hasMove = _moduleHint.SetHint(*_board) && !ShuffleUtil::CheckSuffleNessesary(*_board);
    // The obstacles' turn may still change the board, so the hint is found anew when the turn ends.
    _moduleHint.SetDirty();
    // Replaces the OBSTACELTURN set above. The reshuffle then leads to the player's turn itself.
    if (!hasMove) SetStateShowingShuffleSlide();
}

void GameEngine::StartShuffle() {
    SetStateShowingShuffleSlide();
    EnableItemMode(false);
}

void GameEngine::StartItemShuffle() {
    SetStateShowingShuffleSlide();
    GameSceneEffectManager::Instance().AddShuffleItemEffect();
    EnableItemMode(false);
}

void GameEngine::SetStateShowingShuffleSlide() {
    _moduleHint.SetDirty();
    _enumEngineState = SHOWINGSHUFFLESLIDE;
    GameSceneEffectManager::Instance().AddShuffleEffect();
    // An item armed now would take the machine out of the reshuffle.
    EnableUI(false);
}

void GameEngine::SetStateShuffle() {
    _enumEngineState = SHUFFLE;
    // True leaves the machine in SHUFFLE until the blocks are at rest, and CompleteState then
    // starts the turn. The lines below handle only a reshuffle that did not succeed.
    if (ShuffleUtil::Shuffle(*_board)) return;

    // A failed reshuffle loses the level only if the goals are still open and the board offers no
    // move.
    if (CheckLevelClear() || _moduleHint.SetHint(*_board)) {
        SetStateUserTurn(false);
        return;
    }
    Global::SoundMgr().PlayIngameSFX("sfx_block_normal_shuffle");
    _enumEngineState = SHOWINGNOPOSSIBLEMOVESLIDE;
    CustomShowNoPossibleMoveSlide();
}

void GameEngine::SetStateOutOfMoveComplete() {
    // A count above 0 means that moves were added while the machine waited in OUTOFMOVE, so play
    // goes on.
    if (GameState::Instance().CurrentMove > 0) {
        SetStateUserTurn(false);
    } else {
        FailGameByOutOfMove();
    }
}

void GameEngine::SetStateWaitForStableToStartFinale() {
    _enumEngineState = WAITFORSTABLETOSTARTFINALE;
}

void GameEngine::SetStatePreFinale() {
    // From here on HandleItemSelected refuses items and SetStateUserTurn can no longer open a
    // player's turn.
    _isGameEnd = true;
    _enumEngineState = PREFINALE;
    GameState::Instance().RemainMove = GameState::Instance().CurrentMove;
}

void GameEngine::SetStateFinale() {
    auto& record = Global::AppEventDataMgr().GetData<FBAppEvent_LvCompleteData>();
    record.SetRemainMoveCount(GameState::Instance().CurrentMove);
    record.SetLvCompleteDateTime();

    _enumEngineState = FINALE;
    GameSkillManager::Instance().AddFinaleSkill(*_board);
    GameSceneEffectManager::Instance().AddLevelClearToastEffect();
}

void GameEngine::ShowFinaleTapHint() {
    // Waits until the level clear toast added by SetStateFinale is over. The flag then limits the
    // message to one and lets OnFrame accept the skipping tap.
    if (_bShowHavest || !GameSceneEffectManager::Instance().IsStable()) return;
    _bShowHavest = true;
    BroadCastToWidget(MsgShowIngameBtnTap{});
}

void GameEngine::ClearGame() {
    // END comes before the hand-off, so the turn machine is already at rest when the handler runs.
    SetStateEnd();
    CustomHandleClearGame();
}

void GameEngine::FailGameByOutOfMove() {
    SetStateEnd();
    CustomHandleOutOfMoveFailGame();
}

void GameEngine::FailGameByNoMorePossibleMove() {
    FailGameByOutOfMove();
}

} // namespace Tolva
