/*
 * Drives a level's page from loading to exit. OnEnter builds the HUD and the popups over several
 * steps, OnInitialize shows the HUD and starts the level, and OnFinalize halts the engine before
 * the page is torn down. In between, ad results arrive as broadcasts and are routed by their slot
 * to the popup concerned, or to the game manager for a booster.
 */
#include "presentation/hud/IngamePage.h"

#include <array>

#include "engine/GameEngine.h"
#include "framework/Constants.h"
#include "framework/GameManager.h"
#include "presentation/EffectPools.h"
#include "ui/Offers.h"
#include "ui/level/ContinuePopupWidget.h"
#include "ui/level/GameClearPopupWidget.h"
#include "ui/level/GameGoalPopupWidget.h"
#include "ui/shop/CoinShopPopupWidget.h"
#include "ui/shop/LifePopupWidget.h"
#include "ui/tutorial/TutorialManager.h"

namespace Tolva {

namespace {

// The popups that OnEnter preloads, in this order. The life and coin shop popups are not among
// them, though ad results can go to them too.
constexpr std::array LevelPopups{
    Constants::GAME_GOAL_POPUP_WIDGET_NAME,
    Constants::GIVEUP_POPUP_WIDGET_NAME,
    Constants::CONTINUE_POPUP_WIDGET_NAME,
    Constants::GAME_CLEAR_POPUP_WIDGET_NAME,
};

/// Tells the popup at `path` how its ad has ended.
template <class Popup>
void TellAdResult(const char* path, bool isEarned) {
    auto* popup = Global::WidgetMgr().FindWidget<Popup>(path);
    // The popup may no longer exist when the ad ends; the result is then dropped.
    if (!popup) return;
    if (isEarned) {
        popup->EarnedReward();
    } else {
        popup->CancelRewarded();
    }
}

void RouteAdResult(eRewardedAds slot, bool isEarned) {
    // There is no default case: a slot not listed here is ignored.
    switch (slot) {
        case eRewardedAds::GAME_START:
            TellAdResult<GameGoalPopupWidget>(Constants::GAME_GOAL_POPUP_WIDGET_NAME, isEarned);
            break;
        case eRewardedAds::GAME_CONTINUE:
            TellAdResult<ContinuePopupWidget>(Constants::CONTINUE_POPUP_WIDGET_NAME, isEarned);
            break;
        case eRewardedAds::GAME_CLEAR:
            TellAdResult<GameClearPopupWidget>(Constants::GAME_CLEAR_POPUP_WIDGET_NAME, isEarned);
            break;
        case eRewardedAds::FREE_LIFE:
            TellAdResult<LifePopupWidget>(Constants::LIFE_SHOP_POPUP_WIDGET_NAME, isEarned);
            break;
        case eRewardedAds::SHOP_FREE_COIN:
            TellAdResult<CoinShopPopupWidget>(Constants::COIN_SHOP_POPUP_WIDGET_NAME, isEarned);
            break;
        case eRewardedAds::GAME_BOOSTER:
            // A booster ad has no popup to tell, so a cancelled one changes nothing. An earned one
            // applies the booster through the game state and is then reported.
            if (!isEarned) break;
            Global::GameMgr().SetStateApplyBoosterForAds();
            Offers::ReportAdEnd(eAppEventVideoRewardType::REWARD_BOOSTER);
            break;
    }
}

} // namespace

// Each co_yield waits for its step, so the screen is created before the popups, and the tutorial
// check runs only after all of them have been requested.
Routine IngamePage::OnEnter(float progress) {
    co_yield PageBase::OnEnter(progress);
    PreparePoolsAhead();
    co_yield CreateScreen(Constants::INGAME_WIDGET_NAME);
    for (const char* path : LevelPopups) co_yield Preload(path, false);
    Global::TutorialMgr().CheckIngameLevelTutorial(Global::GameMgr().CurrentLevel);
}

void IngamePage::OnInitialize() {
    // The HUD is shown before the level starts, so it is already up for the level's first
    // messages. The level starts even if there is no screen.
    if (_screen) _screen->Show();
    Global::GameMgr().StartLevel();
}

void IngamePage::OnFinalize() {
    // The page's exit hides every popup next. Hiding the goal popup would let the level go on while the
    // page is going, as far as its tutorial, which would then count as seen.
    if (GameEngine* engine = Global::GameMgr().Engine()) engine->Halt();
    ScreenPage::OnFinalize();
}

void IngamePage::OnAndroidBackKey() {
    // The back key does nothing while the HUD is missing or inactive.
    if (_screen && _screen->IsActive()) _screen->SettingMenu();
}

void IngamePage::OnSubscribe(const IBroadcast& message) {
    // An earned message carries its slot inside `Reward`, a cancelled one directly. Other messages
    // are ignored.
    if (const auto* earned = message.As<MsgEarnedRewarded>()) {
        RouteAdResult(earned->Reward.RewardAdsType, true);
    } else if (const auto* cancelled = message.As<MsgCancelRewardAds>()) {
        RouteAdResult(cancelled->RewardAdsType, false);
    }
}

} // namespace Tolva
