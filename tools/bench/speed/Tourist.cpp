#include "bench/speed/Tourist.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <span>

#include "drive/Driver.h"
#include "engine/GameState.h"
#include "framework/Constants.h"
#include "framework/GameManager.h"
#include "framework/Global.h"

namespace Tolva::Bench {
namespace {

constexpr int ExtraMoves = 20;
/// How long the tourist looks at a popup before it touches anything.
constexpr int GlanceFrames = 40;

/// The ends of the paths of the controls that lead on after a level.
constexpr auto WaysOn = std::to_array<std::string_view>({
    "/Continue",
    "/Later",
    "/OK",
    "/choice_1",
});
constexpr std::string_view StartPopup = "GameStartPopupWidget";

/// Touches its way on until the start popup or the free lobby shows.
void LeaveLevel(Drive::Driver& driver) {
    const auto advance = [&] {
        driver.Frames(GlanceFrames);
        for (const Drive::Control& control : driver.Controls()) {
            if (control.path.ends_with("/Play")) return true;
            if (std::ranges::any_of(WaysOn,
                                    [&](std::string_view end) { return control.path.ends_with(end); })) {
                driver.Tap(control.point);
                break;
            }
        }
        return false;
    };
    driver.Until(advance, "the way on", 2);
}

} // namespace

void Tourist::GoToLobby() {
    LeaveLevel(_driver);
    if (_driver.IsShowing(StartPopup)) _driver.Press(StartPopup, "/Close");
    _driver.UntilPage(Constants::LOBBY_PAGE_NAME);
    _driver.Frames(GlanceFrames);
}

void Tourist::JumpTo(int level) {
    GoToLobby();
    Do("level " + std::to_string(level));
}

void Tourist::StartLevel() {
    LeaveLevel(_driver);
    Do("onward");
}

void Tourist::FinishLevel() {
    for (_player.Play(); Global::GameMgr().GetEngineState() == E_EngineState::OUTOFMOVE; _player.Play()) {
        _driver.Frames(GlanceFrames);
        GameState::Instance().AddMove(ExtraMoves, false);
        Drive::BoardPlayer::ClosePopups();
        _player.UntilState({E_EngineState::USERTURN});
    }
}

void Tourist::Do(std::string_view command) {
    const Platform::Json answer = _driver.Run(command);
    if (answer.at("ok") != true) throw Drive::CommandError(answer.at("error").get<std::string>());
}

} // namespace Tolva::Bench
