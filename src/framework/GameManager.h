#pragma once

#include <string_view>

#include "engine/E_EngineState.h"
#include "framework/ManagerBase.h"

namespace Tolva {
class GameEngine;
}

namespace Tolva::Manager {

class GameManagerSetting : public ManagerSettingBase {};

/// The bridge from the screens to the rules engine: loads and starts levels, and passes requests on.
/// It holds the engine only while the ingame scene stands; at other times those requests do nothing.
class GameManager final : public GlobalManagerBase<GameManagerSetting> {
public:
    /// The level being played or about to be played.
    int CurrentLevel = 0;
    /// Whether the level cleared last advanced the player.
    bool FirstClear = false;

    void OnPageEnter(std::string_view pageName, bool sceneLoad) override;
    /// Clears the engine and lets go of it.
    Routine OnPageExit() override;

    /// Loads the level and makes it the current one. False, and nothing changes, when it does not load.
    bool Init(int level);
    /// Reads the level's file into the game state. False, and nothing changes, when it is missing or refused.
    static bool LoadLevel(int level);
    /// Builds the loaded level and starts it.
    void StartLevel();
    /// Starts the current level afresh, in place.
    void RetryLevel();

    /// Null outside the ingame scene.
    GameEngine* Engine() const { return _engine; }
    /// Takes the engine from the object with that tag, adding it when missing. True when one is held.
    bool TryFindGameEngineWithTag(std::string_view tag);

    /// `STANDBY` without an engine.
    E_EngineState GetEngineState() const;
    bool IsGameEnd() const;
    /// The running level's goals are met: nothing may end it but the clear road.
    bool IsLevelWon() const;
    void StartShuffle();
    void StartItemShuffle();
    /// The board takes no input while the settings menu shows.
    void SetShowSettingMenu(bool isShowSettingMenu);
    void SetSuspend(bool value);
    /// Lets an engine that waits for a popup go on.
    void SetPopupClosed();
    void SetInitFailAds();
    /// Places the booster earned with a rewarded ad.
    void SetStateApplyBoosterForAds();

private:
    Ref<GameEngine> _engine;
};

} // namespace Tolva::Manager
