/*
 * Works out where the player is from the page and widget managers on each call and keeps no state
 * of its own, so the answer holds for that moment only. The root's managers must exist before a
 * call.
 */
#include "framework/PlayerPlace.h"

#include <algorithm>

#include "framework/Constants.h"
#include "framework/GameManager.h"
#include "framework/Global.h"
#include "framework/page/PageManager.h"
#include "framework/widget/WidgetManager.h"

namespace Tolva::PlayerPlace {
namespace {

bool IsAnyShownHolding(eWidgetHold hold) {
    return std::ranges::any_of(Global::WidgetMgr().GetAllActiveWidget(),
                               [hold](const WidgetBase* widget) { return widget->Holds() == hold; });
}

} // namespace

bool IsBetweenPages() {
    return Global::PageMgr().IsTransitioning();
}

bool IsInLevel() {
    // Asked before the page, so a widget that holds a level counts on whatever page it is shown.
    if (IsAnyShownHolding(eWidgetHold::LEVEL)) return true;
    if (Global::PageMgr().CurrentPageName() != Constants::INGAME_PAGE_NAME) return false;
    // Without an engine the level is still being built.
    return Global::GameMgr().GetEngineState() != E_EngineState::END;
}

bool IsLevelStarting() {
    return IsAnyShownHolding(eWidgetHold::LEVEL_START);
}

bool IsGrantOpen() {
    return IsAnyShownHolding(eWidgetHold::GRANT);
}

bool IsAtTitle() {
    const WidgetBase* title = Global::WidgetMgr().FindWidget(Constants::TITLE_WIDGET_NAME);
    return title && title->IsActive();
}

bool IsPastTitle() {
    const auto& pages = Global::PageMgr();
    // The transition is checked first, as the page name alone does not tell whether that page is
    // being left.
    if (pages.IsTransitioning() || !pages.CurrentPage()) return false;
    const std::string& page = pages.CurrentPageName();
    return page == Constants::LOBBY_PAGE_NAME || page == Constants::INGAME_PAGE_NAME;
}

} // namespace Tolva::PlayerPlace
