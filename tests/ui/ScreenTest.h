#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "drive/levels/LevelSketch.h"
#include "framework/Prelude.h"
#include "platform/scene/SceneObject.h"
#include "services/OnlineTest.h"

namespace Tolva::Testing {

/// The widgets of a level's road, by their class names.
namespace Popups {
constexpr const char* Hud = "IngameWidget";
constexpr const char* Start = "GameStartPopupWidget";
constexpr const char* Goal = "GameGoalPopupWidget";
constexpr const char* Continue = "ContinuePopupWidget";
constexpr const char* Giveup = "GiveupPopupWidget";
constexpr const char* Clear = "GameClearPopupWidget";
constexpr const char* Refill = "LifePopupWidget";
} // namespace Popups

/// Levels whose outcome is certain: the first is won by any few moves, the second is lost with its only one.
extern const Drive::LevelSketch EasyLevel;
extern const Drive::LevelSketch HopelessLevel;

/// The real game, played through its screens by touches. Unless a test says otherwise there is one stage
/// of twenty levels without a story, and every level is hopeless.
class ScreenTest : public OnlineTest {
protected:
    ScreenTest();

    void WriteLevel(int level, const Drive::LevelSketch& sketch) const;
    /// Replaces a game table by these rows.
    void WriteTable(const std::string& name, const Json& rows) const;

    /// Waits until a touch would reach the control whose path ends so, and taps it.
    void Press(std::string_view widget, std::string_view pathEnd) { game->Press(widget, pathEnd); }
    bool CanPress(std::string_view widget, std::string_view pathEnd);
    bool Shows(std::string_view widget) { return game->IsShowing(widget); }
    /// By its path below the widget's canvas.
    static SceneObject& Part(std::string_view widget, const std::string& path);
    static std::string TextOf(std::string_view widget, const std::string& path);

    /// Runs until the ad that was just asked for is over.
    void WatchAd();
    /// Closes that ad early, and the notice about it.
    void SkipAd();
    /// From the player's turn, through the settings menu.
    void OpenGiveup();
    /// Plays the level until the continue popup shows.
    void RunOutOfMoves();

    int Jewels() { return State()["jewels"]; }
    int Lives() { return State()["lives"]; }
    static void SetJewels(int balance);
    static void SetLives(int count);
    static int CountOf(int itemId);
    static void SetCount(int itemId, int count);
    /// The price of the jewel goods for that item.
    static int PriceOf(int itemId);
};

} // namespace Tolva::Testing
