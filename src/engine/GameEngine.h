#pragma once

#include "engine/E_EngineState.h"
#include "framework/Prelude.h"

#include <memory>

namespace Tolva::Platform {
class Camera;
}

namespace Tolva {

class Board;
class BoardCell;
class GameItemBase;
class GameLevelData;
class HintModule;

/// Plays one level; the rest of the game reaches it through GameManager.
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

    GameEngine();
    ~GameEngine() override;

    /// Clears the previous level and builds the one loaded into GameState.
    void Init();
    /// Opens the goal popup, after which the turn machine runs by itself.
    void StartLevel();
    /// Tears the level down. The state stays as it was.
    void Clear();

    E_EngineState EnumEngineState() const { return _enumEngineState; }
    /// The level is won or lost.
    bool IsGameEnd() const { return _isGameEnd; }
    /// The armed item has accepted its target and can no longer be cancelled.
    bool IsItemRunning() const;
    /// Nothing moves: board objects, skills, board effects and blocking overlay effects are at rest.
    bool IsBoardStable() const;

    /// Holds the fixed step and input.
    void SetSuspend(bool value) { _bSuspended = value; }
    /// Holds input only.
    void SetShowSettingMenu(bool value) { _bShowSetting = value; }
    /// Lets a state that waits for a popup go on.
    void CustomPopupClosed() { _bPopupOpened = false; }
    /// Marks the rewarded continue as taken in this play of the level.
    void SetInitFailAds();
    /// Places the booster won by an ad.
    void SetStateApplyBoosterForAds();
    /// Shows the shuffle toast, then reshuffles.
    void StartShuffle();
    /// StartShuffle with the shuffle item's own effect.
    void StartItemShuffle();

private:
    E_EngineState _enumEngineState = E_EngineState::STANDBY;
    bool _isGameEnd = false;
    bool _bSuspended = false;
    bool _bShowSetting = false;
    bool _bPopupOpened = false;
};

} // namespace Tolva
