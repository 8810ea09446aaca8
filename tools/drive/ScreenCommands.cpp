#include "drive/ScreenCommands.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <span>

#include "data/tables/GameDataManager.h"
#include "data/user/UserManager.h"
#include "drive/BoardPlayer.h"
#include "drive/Driver.h"
#include "engine/GameEngine.h"
#include "framework/Constants.h"
#include "framework/GameManager.h"
#include "framework/Global.h"
#include "framework/page/PageManager.h"
#include "framework/widget/WidgetBase.h"
#include "framework/widget/WidgetManager.h"
#include "platform/core/Format.h"
#include "services/net/NetManager.h"
#include "ui/shop/BuyPopups.h"

namespace Tolva::Drive::ScreenCommands {

using Platform::Format;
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

/// The controls that lead out of everything else, the first being preferred. An empty widget stands for any.
constexpr auto WaysOut = std::to_array<Step>({
    {"StorePurchase", "/Cancel"},
    {"SystemPopupWidget", "/btn_green"},
    {"SystemPopupWidget", "/btn_red"},
    {"", "/OK"},
    {"", "/Claim"},
    {"", "/Later"},
    {"", "/Continue"},
    {"", "/Close"},
    {"IngameWidget", "/Menu/Backdrop"},
});

/// Taps the first of `steps` that is within reach. False when none is.
bool TakeStep(Driver& driver, std::span<const Step> steps) {
    const std::vector<Control> controls = driver.Controls();
    for (const Step& step : steps) {
        const auto control = std::ranges::find_if(controls, [&](const Control& candidate) {
            return (step.widget.empty() || candidate.widget == step.widget) &&
                   candidate.path.ends_with(step.pathEnd);
        });
        if (control == controls.end()) continue;
        driver.Tap(control->point);
        return true;
    }
    return false;
}

bool IsPlayersTurn(const Driver& driver) {
    // Behind these two popups, the engine may still be in the turn of the attempt before.
    const bool isRestarting = driver.IsShowing(StartPopup) || driver.IsShowing("GiveupPopupWidget");
    return driver.Page() == Constants::INGAME_PAGE_NAME && !isRestarting &&
           Global::GameMgr().GetEngineState() == E_EngineState::USERTURN;
}

bool IsBoardOpen(const Driver& driver) {
    return IsPlayersTurn(driver) && !Global::PageMgr().IsTransitioning() &&
           !Platform::Runtime::Current().IsPaused() && BoardPlayer::Engine().TakesInput();
}

/// Does one thing that brings the next turn closer, if there is anything to do but wait.
void StepOnward(Driver& driver) {
    if (driver.IsShowing("LifePopupWidget") && Global::UserMgr().IsEmptyLife()) {
        Platform::TheClock().ShiftUtc(Global::GameDataMgr().LIFE_CHARGE_TIME());
    }
    if (TakeStep(driver, Steps) || TakeStep(driver, WaysOut)) return;

    const GameEngine* engine = BoardPlayer::FindEngine();
    if (!engine) return;
    if (engine->EnumEngineState() == E_EngineState::FINALE) {
        BoardPlayer(driver).Tap({0, 0});
    } else if (engine->EnumEngineState() == E_EngineState::ITEM && !engine->IsItemRunning()) {
        // Opening the menu puts an armed item away.
        TakeStep(driver, std::array{Step{"IngameWidget", "/Settings"}});
    }
}

} // namespace

void Start(Driver& driver, Arguments& /*arguments*/, Json& /*answer*/) {
    const auto advance = [&] {
        if (driver.IsShowing("LifePopupWidget")) throw CommandError("the player has no life left");
        if (driver.IsShowing("ComingSoonPopupWidget")) throw CommandError("there is no such level");
        // The goal popup fades out after the turn has begun, and the board waits for it.
        if (IsPlayersTurn(driver)) return !BoardPlayer::IsPopupFadingOut();
        TakeStep(driver, Steps);
        return false;
    };
    driver.Until(advance, "the player's first turn");
}

void Onward(Driver& driver, Arguments& /*arguments*/, Json& answer) {
    // Looking for controls costs more than a frame does.
    constexpr int FramesBetweenLooks = 6;
    const auto isFinished = [&] { return driver.IsShowing("ComingSoonPopupWidget"); };
    int frame = 0;
    const auto advance = [&] {
        if (++frame % FramesBetweenLooks != 0) return false;
        if (isFinished() || IsBoardOpen(driver)) return true;
        StepOnward(driver);
        return false;
    };
    driver.Until(advance, "a way forward");
    answer["finished"] = isFinished();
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

void Show(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    const std::string_view path = arguments.Word();
    auto* widget = Global::WidgetMgr().CreateWidget(path);
    if (!widget) throw CommandError(Format("there is no widget {0}", path));
    widget->Show();
    driver.Frames();
}

void Pack(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    const int item = arguments.Integer();
    auto* pack = Global::WidgetMgr().CreateWidget<ItemPackBuyPopupWidget>("Popup/ItemPackBuyPopupWidget");
    if (!pack) throw CommandError("there is no item-pack purchase popup");
    pack->SetBoosterID(item);
    pack->Show();
    driver.Frames();
}

} // namespace Tolva::Drive::ScreenCommands
