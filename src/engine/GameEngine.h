#pragma once

#include <memory>

#include "engine/BoardInput.h"
#include "engine/E_EngineState.h"
#include "engine/HintModule.h"
#include "framework/Prelude.h"

namespace Tolva::BroadCast {
class IBroadcast;
}

namespace Tolva::Platform {
class Camera;
}

namespace Tolva {

class Board;
class BoardCell;
class GameLevelData;

/// Plays one level; the rest of the game reaches it through GameManager.
///
/// Its object's first child is the board's root, whose own first child is the touch layer. The
/// fixed step runs the board and the turn machine (GameEngineTurn.cpp); the frame callback reads
/// input and starts the player's actions (GameEngineActions.cpp).
class GameEngine : public Behaviour {
public:
    /// The board's root, under which the display layers lie.
    static inline Ref<SceneObject> BOARD_CONTAINER;
    /// The parent of the cells' touch colliders.
    static inline Ref<SceneObject> TOUCH_LAYER;
    /// The trails that the two blocks of a swap carry, there and back. Any of them may be empty.
    static inline Ref<SceneObject> SWAP_EFFECT_0;
    static inline Ref<SceneObject> SWAP_EFFECT_1;
    static inline Ref<SceneObject> SWAP_EFFECT_BACK_0;
    static inline Ref<SceneObject> SWAP_EFFECT_BACK_1;

    /// The camera that shows the board.
    Ref<Platform::Camera> gameCamera;

    GameEngine();
    ~GameEngine() override;

    // The life of a level

    /// Clears the previous level and builds the one loaded into GameState.
    void Init();
    /// Opens the goal popup, after which the turn machine runs by itself.
    void StartLevel();
    /// Tears the level down. The state stays as it was.
    void Clear();

    E_EngineState EnumEngineState() const { return _enumEngineState; }
    /// The level is won or lost.
    bool IsGameEnd() const { return _isGameEnd; }
    /// There is a board, and no popup, menu or suspension keeps touches from it.
    bool TakesInput() const;
    /// The armed item has accepted its target and can no longer be cancelled.
    bool IsItemRunning() const;
    /// Board objects, skills, board effects and blocking overlay effects are all at rest.
    bool IsBoardStable() const;
    /// All goals are met.
    bool CheckLevelClear() const;
    /// The goals are met, from the move that meets them (its cascade may still run) until the clear road:
    /// the level may end only as won. A level given up before is not won, whatever its pieces then do.
    bool IsWon() const;

    /// Null before Init and after Clear.
    Board* CurrentBoard() const { return _board.get(); }
    HintModule& Hints() { return _moduleHint; }
    const BoardInput& Input() const { return _input; }

    // Requests from the screens

    /// Holds the fixed step and input.
    void SetSuspend(bool value) { _bSuspended = value; }
    /// Holds the fixed step and input for good, as the level's page goes: the popups that the page hides
    /// then release nothing. Init lifts it.
    void Halt() { _bHalted = true; }
    /// Holds input only.
    void SetShowSettingMenu(bool value) { _bShowSetting = value; }
    /// Holds every state that waits for a popup, until CustomPopupClosed lets it go on.
    void CustomPopupOpen() { _bPopupOpened = true; }
    void CustomPopupClosed() { _bPopupOpened = false; }
    /// Marks the rewarded continue as taken in this play of the level.
    void SetInitFailAds();
    /// Places the booster won by an ad: at once in the player's turn, else as the running turn ends.
    void SetStateApplyBoosterForAds();
    /// Shows the shuffle toast, then reshuffles.
    void StartShuffle();
    /// StartShuffle with the shuffle item's own effect.
    void StartItemShuffle();

    // The player's actions, started by BoardInput

    /// Starts a combination, a real swap or a fake swap. The player moved `source`'s block.
    void HandleSwap(BoardCell& source, BoardCell& target);
    /// Fires the special block in `cell`, for a move.
    void PopBlock(BoardCell& cell);
    /// Offers `cell` to the armed item, which stays armed if it refuses.
    void HandleFirstBoardCellForItem(BoardCell& cell);

    /// Sends a message to the HUD and the popups.
    static void BroadCastToWidget(const BroadCast::IBroadcast& message);

    // Ways into the turn machine that the game's own levels do not take

    /// Applies the power-up if it is charged; otherwise the turn ends.
    void SetStateApplyPowerup();
    /// Starts the finale once the board is stable, whatever the goals say.
    void SetStateWaitForStableToStartFinale();

    // Ways to end the level at once

    void ClearGame();
    void FailGameByOutOfMove();
    void FailGameByNoMorePossibleMove();
    void FailGameByQuitRequested() { SetStateEnd(); }

protected:
    void Load(const Fields& fields) override;
    void OnCreate() override;
    void OnFixedStep(float delta) override;
    void OnFrame(float delta) override;
    void OnQuit() override;

private:
    // Set-up and tear-down
    void InitModules();
    void InitGameState();
    void InitSwapTrails();
    void InitBoardGoals();
    void DestroyLevel();

    // The turn machine
    void UpdateState();
    /// What the present state does once the board is stable and no popup holds it.
    void CompleteState();
    void SetStateTutorial();
    void SetStateShowingGravity();
    void SetStateSelectPowerup();
    void SetStatePreDrop();
    void SetStateApplyBooster();
    void SetStateApplyBoosterComplete();
    /// Ends a turn with the finale, the continue popup, a reshuffle or the player's next turn.
    /// With `softsuffleallowed`, a board that offers only lone special blocks is reshuffled too.
    void SetStateUserTurn(bool softsuffleallowed);
    void SetStateSystem();
    void SetStateObstacleTurn();
    void SetStatePreUserTurnObstacleTurn();
    void SetStateShowingComboToastEffect();
    void SetStateItemComplete();
    void SetStateShowingShuffleSlide();
    void SetStateShuffle();
    void SetStateOutOfMoveComplete();
    void SetStatePreFinale();
    void SetStateFinale();
    void SetStateEnd() { _enumEngineState = E_EngineState::END; }
    void ShowFinaleTapHint();
    /// Fires the bonus bombs that a combination has left; false when there are none.
    bool CheckAndPopBonusBomb();

    // Hand-offs to popups. Those that wait begin with CustomPopupOpen.
    void CustomShowStartPopup();
    void CustomShowTutorialPopup();
    void CustomShowOutOfMovePopup();
    void CustomShowNoPossibleMoveSlide();
    void CustomHandleOutOfMoveFailGame();
    void CustomHandleClearGame();

    // Actions
    /// Starts the combination of the two cells' blocks, if they make one.
    bool CheckCombineSwap(BoardCell& first, BoardCell& second);
    void SwapCombine();
    void SwapBlock(BoardCell& first, BoardCell& second);
    void FakeSwapBlock(BoardCell& first, BoardCell& second);
    void UseMove();
    void SkipFinale();
    void HandleItemSelected();
    void HandleItemCanceled();
    /// Lifts the board over the HUD's shade while an item waits for its target.
    void EnableItemMode(bool enable);
    /// Switches the item bar's input on or off.
    void EnableUI(bool active);

    std::shared_ptr<GameLevelData> _levelData;
    std::unique_ptr<Board> _board;
    HintModule _moduleHint;
    BoardInput _input{*this};
    /// Owns the listeners and popup callbacks of the running level.
    Lifetime _level;

    E_EngineState _enumEngineState = E_EngineState::STANDBY;
    bool _bInited = false;
    bool _isGameEnd = false;
    bool _bSuspended = false;
    bool _bHalted = false;
    bool _bShowSetting = false;
    /// A popup that the turn machine waits for is open.
    bool _bPopupOpened = false;
    /// The finale's "tap to skip" hint has been shown.
    bool _bShowHavest = false;
};

} // namespace Tolva
