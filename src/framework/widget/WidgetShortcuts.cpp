// The widget manager's one-call operations for the shared dialogs and popups.

#include "data/tables/TableRows.h"
#include "framework/Constants.h"
#include "framework/GameManager.h"
#include "framework/Global.h"
#include "framework/widget/WidgetManager.h"
#include "platform/core/Log.h"
#include "ui/level/EffGetMoveWidget.h"
#include "ui/lobby/EpisodePopupWidget.h"
#include "ui/shop/EffGetCoinClamWidget.h"
#include "ui/system/LoadingPopupWidget.h"
#include "ui/system/SystemPopupWidget.h"

namespace Tolva::Manager {

// Gives the existing popup or makes one. The failure is logged here, so callers just return on
// null.
template <class T>
T* WidgetManager::RequirePopup(std::string_view path) {
    T* popup = FindWidget<T>(path);
    if (!popup) popup = CreateWidget<T>(path);
    if (!popup) Platform::Log::Error("The widget {0} cannot be made from its template", path);
    return popup;
}

// The result tells that the popup exists, not that it has become visible.
bool WidgetManager::ShowPopup(std::string_view path) {
    WidgetBase* popup = RequirePopup(path);
    if (popup) popup->Show();
    return popup != nullptr;
}

// A widget that is already active is returned as it is, and `activeTime` then has no effect. Null
// means that it could neither be found nor made; unlike `RequirePopup`, this logs nothing itself.
WidgetBase* WidgetManager::ShowWidget(std::string_view widgetName, float activeTime) {
    WidgetBase* widget = FindWidget(widgetName);
    if (!widget) widget = CreateWidget(widgetName);
    if (widget && !widget->IsActive()) widget->Show(activeTime);
    return widget;
}

void WidgetManager::ShowSystemPopup(eSystemPopupType systemPopupType, const std::string& title,
                                    const std::string& message, const std::string& textButton,
                                    Callback<bool> completed) {
    auto* dialog = RequirePopup<SystemPopupWidget>(Constants::SYSTEM_POPUP_WIDGET_NAME);
    if (!dialog) return;
    // The contents go in before `Show`. A dialog that is found again is the same object, so this
    // call replaces the title, message, button and callback of the one before.
    dialog->SetDialog(title, message, textButton, systemPopupType, std::move(completed));
    dialog->Show();
}

void WidgetManager::ShowSystemPopupWaitAds() {
    ShowSystemPopup(eSystemPopupType::OK, "string_notice", "string_wait_ads_dec");
}

void WidgetManager::ShowWaitNetwork() {
    auto* overlay = RequirePopup<LoadingPopupWidget>(Constants::LOADING_POPUP_WIDGET_NAME);
    // An overlay that is already up keeps its loading type, so a network wait during a page change
    // does not turn the page's overlay into the common one.
    if (!overlay || overlay->IsActive()) return;
    overlay->SetLoadingType(eLoadingType::COMMON);
    overlay->Show();
}

void WidgetManager::HideWaitNetwork() {
    // Looks the overlay up without making it, as there is nothing to hide when it was never made.
    // Calls are not counted: one hide ends any number of `ShowWaitNetwork` calls, and also an
    // overlay put up by `ShowLoadingWidget`.
    WidgetBase* overlay = FindWidget(Constants::LOADING_POPUP_WIDGET_NAME);
    if (overlay && overlay->IsActive()) overlay->Hide();
}

void WidgetManager::ShowLoadingWidget(float activeTime, const std::string& currentPageName,
                                      const std::string& nextPageName) {
    auto* overlay = RequirePopup<LoadingPopupWidget>(Constants::LOADING_POPUP_WIDGET_NAME);
    if (!overlay) return;
    // Set even when the overlay is active, unlike in `ShowWaitNetwork`: a page change takes over
    // an overlay that a network wait has put up.
    overlay->SetLoadingType(currentPageName, nextPageName);
    overlay->Show(activeTime);
}

void WidgetManager::HideLoadingWidget(float deactiveTime) {
    if (WidgetBase* overlay = FindWidget(Constants::LOADING_POPUP_WIDGET_NAME)) overlay->Hide(deactiveTime);
}

void WidgetManager::ShowConnectionLostPopup() {
    ShowPopup(Constants::CONNECTION_LOST_POPUP_WIDGET_NAME);
}

void WidgetManager::ShowAdsCancelPopup() {
    ShowPopup(Constants::CANCELED_ADS_WIDGET_NAME);
}

void WidgetManager::ShowGameStartPopup(int level) {
    // The level is initialised before its popup is made or shown. When that fails, the player gets
    // the coming-soon popup instead of the start popup.
    if (Global::GameMgr().Init(level)) {
        ShowPopup(Constants::GAME_START_POPUP_WIDGET_NAME);
        return;
    }
    Platform::Log::Error("Level {0} cannot be loaded", level);
    ShowComingSoonPopup();
}

bool WidgetManager::ShowCoinShopPopup() {
    // False has two causes: no connection, in which case the connection popup is shown instead, or
    // a shop popup that cannot be made.
    if (Global::IsConnected()) return ShowPopup(Constants::COIN_SHOP_POPUP_WIDGET_NAME);
    ShowConnectionLostPopup();
    return false;
}

void WidgetManager::ShowGameGoalPopup() {
    ShowPopup(Constants::GAME_GOAL_POPUP_WIDGET_NAME);
}

void WidgetManager::ShowComingSoonPopup() {
    ShowPopup(Constants::COMING_SOON_POPUP_WIDGET_NAME);
}

void WidgetManager::ShowLifeShopPopup() {
    ShowPopup(Constants::LIFE_SHOP_POPUP_WIDGET_NAME);
}

void WidgetManager::ShowEpisodePopup(const StageInfo& stageInfo, float activeTime) {
    auto* intro = RequirePopup<EpisodePopupWidget>(Constants::EPISODE_POPUP_WIDGET);
    if (!intro) return;
    // The popup may be a reused one, so it gets its stage on every call, before it is shown.
    intro->SetStageInfo(stageInfo);
    intro->Show(activeTime);
}

void WidgetManager::ShowEffGetCoin() {
    ShowPopup(Constants::EFF_GET_COIN_POPUP_WIDGET_NAME);
}

void WidgetManager::HideEffGetCoin() {
    if (WidgetBase* effect = RequirePopup(Constants::EFF_GET_COIN_POPUP_WIDGET_NAME)) effect->Hide();
}

void WidgetManager::ShowEffGetCoinClaim(int itemID, int itemCnt, const std::string& type,
                                        const std::string& summary) {
    auto* claim = RequirePopup<EffGetCoinClamWidget>(Constants::EFF_GET_COIN_CLAIM_POPUP_WIDGET_NAME);
    if (!claim) return;
    // A reused popup still has the values of its last claim until this line replaces them, hence
    // the order.
    claim->SetInfo(itemID, itemCnt, type, summary);
    claim->Show();
}

void WidgetManager::ShowEffGetMove(int cnt) {
    auto* effect = RequirePopup<EffGetMoveWidget>(Constants::EFF_GET_MOVE_POPUP_WIDGET_NAME);
    if (!effect) return;
    effect->SetInfo(cnt);
    effect->Show();
}

} // namespace Tolva::Manager
