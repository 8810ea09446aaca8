/*
 * Works out where the player is from the current page, the engine state and a few popups.
 * Everything is read anew on each call and nothing is stored, so an answer holds only for the
 * moment it is given.
 */
#include "ui/PlayerPlace.h"

#include "framework/Constants.h"
#include "framework/GameManager.h"
#include "framework/Global.h"
#include "framework/page/PageManager.h"
#include "framework/widget/WidgetManager.h"
#include "ui/level/GameStartPopupWidget.h"
#include "ui/level/GiveupPopupWidget.h"

namespace Tolva::PlayerPlace {
namespace {

// A widget that does not exist and one that exists but is hidden both count as not showing.
bool IsShowing(const char* widget) {
    const WidgetBase* found = Global::WidgetMgr().FindWidget<WidgetBase>(widget);
    return found && found->IsActive();
}

/// Play or a retry has taken the life, and the level begins once the interstitial is over.
bool IsLevelAwaited() {
    const auto& widgets = Global::WidgetMgr();
    const auto* start = widgets.FindWidget<GameStartPopupWidget>(Constants::GAME_START_POPUP_WIDGET_NAME);
    const auto* giveup = widgets.FindWidget<GiveupPopupWidget>(Constants::GIVEUP_POPUP_WIDGET_NAME);
    return (start && start->IsLevelPaid()) || (giveup && giveup->IsRetryPaid());
}

} // namespace

bool IsBetweenPages() {
    return Global::PageMgr().IsTransitioning();
}

bool IsInLevel() {
    // Asked before the page, because a life can be paid while the in-game page is not yet the
    // current one, and the page test would then answer no.
    if (IsLevelAwaited()) return true;
    if (Global::PageMgr().CurrentPageName() != Constants::INGAME_PAGE_NAME) return false;
    // Without an engine the level is still being built.
    if (Global::GameMgr().GetEngineState() != E_EngineState::END) return true;
    // After the engine has ended, the level still counts while the clear or the review popup is
    // up. Once both are gone the answer is no.
    return IsShowing(Constants::GAME_CLEAR_POPUP_WIDGET_NAME) ||
           IsShowing(Constants::REVIEW_US_POPUP_WIDGET_NAME);
}

bool IsPastTitle() {
    const auto& pages = Global::PageMgr();
    if (pages.IsTransitioning() || !pages.CurrentPage()) return false;
    const std::string& page = pages.CurrentPageName();
    // Pages are listed by name, so a new page does not count as past the title until it is added
    // here.
    return page == Constants::LOBBY_PAGE_NAME || page == Constants::INGAME_PAGE_NAME;
}

} // namespace Tolva::PlayerPlace
