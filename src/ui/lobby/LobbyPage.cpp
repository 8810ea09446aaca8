/*
 * Builds the lobby screen, hangs up its background and preloads the popups, then decides what the
 * player sees first. When a stage is being entered, the episode popup comes first, and the message
 * it sends at its end brings up the lobby in story mode; otherwise the lobby is shown at once. The
 * page also receives the results of rewarded ads and passes them on to the life popup or the coin
 * shop.
 */
#include "ui/lobby/LobbyPage.h"

#include <algorithm>
#include <array>

#include "data/tables/GameDataManager.h"
#include "framework/Constants.h"
#include "framework/bus/Messages.h"
#include "framework/resource/ResourceManager.h"
#include "framework/widget/WidgetManager.h"
#include "ui/Screens.h"
#include "ui/shop/CoinShopPopupWidget.h"
#include "ui/shop/LifePopupWidget.h"

namespace Tolva {

namespace {

constexpr float EpisodeFadeSeconds = 0.25F;

constexpr std::array SharedPopups{
    Constants::GAME_START_POPUP_WIDGET_NAME,
    Constants::COIN_SHOP_POPUP_WIDGET_NAME,
    Constants::LIFE_SHOP_POPUP_WIDGET_NAME,
    Constants::BOOSTER_BUY_POPUP_WIDGET_NAME,
    Constants::COMING_SOON_POPUP_WIDGET_NAME,
    Constants::REVIEW_US_POPUP_WIDGET_NAME,
    Constants::EFF_SHOP_CLAM_WIDGET_NAME,
    Constants::EFF_GET_COIN_POPUP_WIDGET_NAME,
    Constants::EFF_GET_COIN_CLAIM_POPUP_WIDGET_NAME,
    Constants::EFF_GET_MOVE_POPUP_WIDGET_NAME,
};

/// Tells the shop how the ad of its gift has ended. The shop keeps the ad that its button started.
void TellShop(bool isEarned) {
    auto* shop = Global::WidgetMgr().FindWidget<CoinShopPopupWidget>(Constants::COIN_SHOP_POPUP_WIDGET_NAME);
    // Without a shop widget there is nobody to tell, and the result is dropped.
    if (!shop) return;
    if (isEarned) {
        shop->EarnedReward();
    } else {
        shop->CancelRewarded();
    }
}

int BackgroundIndex() {
    const auto& tables = Global::GameDataMgr();
    if (const StageInfo* stage = tables.GetCurrentStageOrNull()) {
        // A stage beyond the last picture reuses that picture: stage 12 with a highest index of 10
        // gives 10. With no current stage, a player who has cleared all levels gets the last
        // picture and others the first.
        return std::min(stage->id, tables.MAX_STAGE_PREFAB_IDX());
    }
    return tables.IS_ALL_CLEAR_LEVEL() ? tables.MAX_STAGE_PREFAB_IDX() : 1;
}

} // namespace

Routine LobbyPage::OnEnter(float progress) {
    co_yield PageBase::OnEnter(progress);
    // Comes before the background, which is handed to `_screen`.
    co_yield CreateScreen(Constants::LOBBY_WIDGET_NAME);
    co_yield SetLobbyBackground();
    co_yield LoadPopupWidgets();
}

Routine LobbyPage::SetLobbyBackground() {
    const std::string name = Manager::GameDataManager::GetLobbyStagePrefabName(BackgroundIndex());
    const auto background = Global::ResourceMgr().CreatePrefabResource(name, ePath::Prefab, true);
    if (_screen && background) _screen->SetLobbyBackground(*background->ResourceSceneObject());
    co_yield NextFrame{};
}

Routine LobbyPage::LoadPopupWidgets() {
    for (const char* path : SharedPopups) co_yield Preload(path, true);
    co_yield Preload(Constants::SETTING_POPUP_WIDGET_NAME, false);
}

void LobbyPage::OnInitialize() {
    if (const StageInfo* stage = Global::GameDataMgr().IsEnterStage()) {
        Global::WidgetMgr().ShowEpisodePopup(*stage, EpisodeFadeSeconds);
    } else if (_screen) {
        _screen->Show();
    }
}

void LobbyPage::OnSubscribe(const IBroadcast& message) {
    if (const auto* earned = message.As<MsgEarnedRewarded>()) {
        const eRewardedAds slot = earned->Reward.RewardAdsType;
        if (slot == eRewardedAds::FREE_LIFE) LifePopupWidget::EarnedReward();
        if (slot == eRewardedAds::SHOP_FREE_COIN) TellShop(true);
    } else if (const auto* cancelled = message.As<MsgCancelRewardAds>()) {
        // Of the cancelled ads only the shop's is passed on; the life popup hears of earned
        // rewards alone.
        if (cancelled->RewardAdsType == eRewardedAds::SHOP_FREE_COIN) TellShop(false);
    } else if (message.As<MsgStartEpisode>() && _screen) {
        // The flag has to be set before the show, which reads it to hold back the tooltips and the
        // progress bar. The dialogue is started last, on the screen already shown.
        _screen->SetStartEpisode();
        _screen->Show();
        _screen->StartEpisode();
    }
}

void LobbyPage::OnAndroidBackKey() {
    Screens::ConfirmQuit();
}

} // namespace Tolva
