#include "drive/ScreenCommands.h"

#include <algorithm>
#include <array>
#include <optional>

#include "data/user/UserManager.h"
#include "drive/Driver.h"
#include "framework/Constants.h"
#include "framework/GameManager.h"
#include "framework/Global.h"
#include "framework/widget/WidgetManager.h"
#include "services/net/NetManager.h"

namespace Tolva::Drive::ScreenCommands {

using Platform::Json;

namespace {

constexpr std::string_view StartPopup = "GameStartPopupWidget";

struct Step {
    std::string_view widget;
    std::string_view pathEnd;
};

/// The controls that lead towards the level.
constexpr auto Steps = std::to_array<Step>({
    {"LobbyWidget", "/choice_1"},
    {"LobbyWidget", "/Play"},
    {StartPopup, "/Play"},
    {"GameGoalPopupWidget", "/Dim"},
    {"TutorialPopupWidget", "/OK"},
});

std::optional<Vec2> FindNextTouch(const Driver& driver) {
    for (const Control& control : driver.Controls()) {
        const auto matches = [&](const Step& step) {
            return control.widget == step.widget && control.path.ends_with(step.pathEnd);
        };
        if (std::ranges::any_of(Steps, matches)) return control.point;
    }
    return std::nullopt;
}

bool IsPlayersTurn(const Driver& driver) {
    // Behind these two popups, the engine may still be in the turn of the attempt before.
    const bool isRestarting = driver.IsShowing(StartPopup) || driver.IsShowing("GiveupPopupWidget");
    return driver.Page() == Constants::INGAME_PAGE_NAME && !isRestarting &&
           Global::GameMgr().GetEngineState() == E_EngineState::USERTURN;
}

} // namespace

void Start(Driver& driver, Arguments& /*arguments*/, Json& /*answer*/) {
    const auto advance = [&] {
        if (driver.IsShowing("LifePopupWidget")) throw CommandError("the player has no life left");
        if (driver.IsShowing("ComingSoonPopupWidget")) throw CommandError("there is no such level");
        if (IsPlayersTurn(driver)) return true;
        if (const auto point = FindNextTouch(driver)) driver.Tap(*point);
        return false;
    };
    driver.Until(advance, "the player's first turn");
}

void Level(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    const int level = arguments.Integer();
    if (level < 1) throw CommandError("levels count from 1");
    if (driver.Page() != Constants::LOBBY_PAGE_NAME) throw CommandError("level works only in the lobby");

    Global::UserMgr().SetLevel(level);
    Global::RequestSyncPost();
    // A story ends by opening the start popup, which would still offer the level before.
    if (driver.IsShowing(StartPopup)) Global::WidgetMgr().ShowGameStartPopup(level);
    driver.Until([] { return !Global::IsConnected() || !Global::NetMgr().IsNetAction(); }, "the push");
}

} // namespace Tolva::Drive::ScreenCommands
