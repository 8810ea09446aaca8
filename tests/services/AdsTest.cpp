/*
 * Follows rewarded ads, interstitials and banners from the request to the message that reports
 * their result. Two listeners, one for pages and one for widgets, write into one list in the order
 * of arrival, and the tests take that list and empty it between steps. Ads move on as the game
 * runs its frames, so a test chooses how far an ad gets by the number of frames it runs. `Start`
 * must come first in a test, after any change to the options.
 */
#include "data/tables/GameDataManager.h"
#include "data/user/UserManager.h"
#include "framework/Global.h"
#include "framework/bus/BroadcastHandler.h"
#include "services/OnlineTest.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/ThirdPartyAdapter.h"

namespace Tolva::Testing {
namespace {

constexpr int LongerThanAnyAd = 400; // frames

/// Notes the results of ads that reach one type of handler.
class ResultListener : public BroadCastHandler {
public:
    // Keeps a reference to the list, so both listeners of the fixture add to the same one.
    ResultListener(eBroadcastHandlerType type, Texts& heard) : _type(type), _heard(heard) {}

    std::string HandlerName() const override { return "ResultListener"; }
    eBroadcastHandlerType GetHandlerType() const override { return _type; }

    void OnSubscribe(const IBroadcast& message) override {
        if (const auto* earned = message.As<MsgEarnedRewarded>())
            Note("earned", earned->Reward.RewardAdsType);
        if (const auto* cancel = message.As<MsgCancelRewardAds>()) Note("cancelled", cancel->RewardAdsType);
        if (const auto* closed = message.As<MsgClosedInterstitial>())
            _heard.emplace_back(closed->IsShowAds ? "shown" : "none");
    }

private:
    void Note(const std::string& what, eRewardedAds slot) {
        // A rewarded ad pauses the game, and its result may arrive only when the game runs again.
        EXPECT_FALSE(Platform::Runtime::Current().IsPaused());
        _heard.push_back(what + " " + std::to_string(static_cast<int>(slot)));
    }

    eBroadcastHandlerType _type;
    Texts& _heard;
};

class AdsTest : public OnlineTest {
protected:
    void Start() {
        RestartToLobby();
        _page.SubscribeHandler();
        _widget.SubscribeHandler();
        // Drops the events of the start, so that a test sees its own only.
        game->TakeEvents();
    }

    // Leaves the list empty, so a result that comes twice shows up in the next check.
    Texts TakeResults() { return std::exchange(_heard, {}); }

    /// Asks for interstitials until the next request is the one that is due.
    void MakeInterstitialDue() {
        Global::UserMgr().SetLevel(Global::GameDataMgr().INTERSTITIAL_LEVEL());
        // With a count of 3, for example, two requests are answered with "none" and the third is
        // due.
        const int skipped = Global::GameDataMgr().INTERSTITIAL_COUNT() - 1;
        for (int i = 0; i < skipped; ++i) ThirdPartyAdapter::ShowInterstitial();
        // The round brackets make a list of that many equal texts. The answers are already there,
        // with no frame in between.
        EXPECT_EQ(TakeResults(), Texts(skipped, "none"));
    }

private:
    // Declared before the listeners that refer to it, so it is destroyed after them.
    Texts _heard;
    ResultListener _page{eBroadcastHandlerType::PAGE, _heard};
    ResultListener _widget{eBroadcastHandlerType::WIDGET, _heard};
};

TEST_F(AdsTest, EverySlotPaysOutOnceAndLoadsItsNextAd) {
    Start();
    for (int slot = 0; slot < 6; ++slot) {
        const auto type = static_cast<eRewardedAds>(slot);
        ThirdPartyAdapter::ShowRewarded(type);
        ThirdPartyAdapter::SendAppsflyer_RvRequested(eRvScene::INGAME_MOVE, eRvRewardType::MOVE, slot, "RW");
        game->Frames(2);
        // By now the ad is on screen: it holds the game paused, and the slot has no ad ready until
        // the next one loads.
        EXPECT_TRUE(Platform::Runtime::Current().IsPaused());
        EXPECT_FALSE(Global::AdsMgr().IsRewardLoaded(type));
        game->Frames(LongerThanAnyAd);

        // One entry also means that only one of the two listeners was told.
        EXPECT_EQ(TakeResults(), Texts{"earned " + std::to_string(slot)});
        EXPECT_TRUE(Global::AdsMgr().IsRewardLoaded(type));
        const auto events = TakeEvents("analytics");
        EXPECT_EQ(events.at(0)["params"].dump(), R"({"af_ad_impression":"Rewared"})");
        EXPECT_EQ(events.at(2)["name"], "kv_ad_rv_initiated");
        EXPECT_EQ(events.at(3)["name"], "kv_ad_rv_completed");
        // The completion must repeat the parameters of the second event.
        EXPECT_EQ(events.at(3)["params"], events.at(1)["params"]);
    }
    // The slots tried above are 0 to 5, so 6 lies just outside them and must give false.
    EXPECT_FALSE(Global::AdsMgr().IsRewardLoaded(static_cast<eRewardedAds>(6)));
}

TEST_F(AdsTest, AnAdClosedEarlyIsCancelledButNotWhileTheAppIsAway) {
    Start();
    ThirdPartyAdapter::ShowRewarded(eRewardedAds::GAME_CLEAR);
    game->Frames(10);
    Do("pause");
    // These frames would be enough to finish the ad, but it must stand still while the app is
    // away.
    game->Frames(LongerThanAnyAd);
    Do("resume");
    game->Frames(10);
    EXPECT_EQ(TakeResults(), Texts{});

    // The ad is closed and the app leaves before the result is out, so the cancellation has to
    // wait for the resume. It then arrives without a further frame.
    game->Back();
    Do("pause");
    game->Frames(10);
    EXPECT_EQ(TakeResults(), Texts{});
    Do("resume");
    EXPECT_EQ(TakeResults(), Texts{"cancelled 3"});
    EXPECT_TRUE(ShowsNotice("string_ad_cancel"));
    game->Frames(LongerThanAnyAd);
    EXPECT_EQ(TakeResults(), Texts{});
}

TEST_F(AdsTest, ARewardedAdThatCannotBeShownIsCancelledWithoutAResume) {
    options.game.offline = true;
    Start();
    // The network decides which popup explains the cancellation: one for no connection at all,
    // another for a connection that brings no ad.
    const std::pair<const char*, const char*> cases[] = {{"net none", "ConnectionLostPopupWidget"},
                                                         {"net lan", "CanceledAdsPopupWidget"}};
    for (const auto& [network, popup] : cases) {
        Do(network);
        Drain();
        ThirdPartyAdapter::ShowRewarded(eRewardedAds::GAME_BOOSTER);
        // The answer must not come inside the request itself, but with the next frame.
        EXPECT_EQ(TakeResults(), Texts{});
        game->Frames();
        EXPECT_EQ(TakeResults(), Texts{"cancelled 1"});
        EXPECT_TRUE(game->IsShowing(popup));
    }
}

TEST_F(AdsTest, ASecondRequestCannotTakeTheRewardOfTheAdOnScreen) {
    Start();
    ThirdPartyAdapter::ShowRewarded(eRewardedAds::GAME_CLEAR);
    ThirdPartyAdapter::ShowRewarded(eRewardedAds::GAME_BOOSTER);
    game->Frames(LongerThanAnyAd);
    // The ad on screen pays its own slot, 3, and the later request is cancelled under its own
    // slot, 1.
    EXPECT_EQ(TakeResults(), (Texts{"earned 3", "cancelled 1"}));
}

TEST_F(AdsTest, TheInterstitialShowsOnEveryNthRequestFromItsLevelOn) {
    Start();
    // Below the required level no request shows an ad, and these seven must not upset the count
    // that `MakeInterstitialDue` expects afterwards.
    for (int i = 0; i < 7; ++i) ThirdPartyAdapter::ShowInterstitial();
    EXPECT_EQ(TakeResults(), Texts(7, "none"));

    // The second round shows that the count starts again after an ad.
    for (int round = 0; round < 2; ++round) {
        MakeInterstitialDue();
        ThirdPartyAdapter::ShowInterstitial();
        EXPECT_TRUE(game->IsShowing("LoadingPopupWidget"));
        game->Press("InterstitialAd", "Close");
        game->Frames(2);
        EXPECT_EQ(TakeResults(), Texts{"shown"});
        EXPECT_FALSE(game->IsShowing("LoadingPopupWidget"));
        EXPECT_EQ(TakeAnalytics(),
                  (Texts{"FACEBOOK QV_AD_START", "FIREBASE QV_AD_START", "APPSFLYER af_ad_impression",
                         "APPSFLYER kv_ad_interstitial_requested", "APPSFLYER kv_ad_interstitial_impression",
                         "APPSFLYER kv_ad_interstitial_exit"}));
    }
}

TEST_F(AdsTest, AnInterstitialThatFailsToLoadIsAnsweredAtOnceAndOnce) {
    Start();
    MakeInterstitialDue();
    ThirdPartyAdapter::ShowInterstitial();
    // The connection goes after the request but before the ad has loaded.
    Do("net none");
    game->Frames();
    EXPECT_EQ(TakeResults(), Texts{"none"});
    EXPECT_FALSE(game->IsShowing("LoadingPopupWidget"));
    game->Frames(LongerThanAnyAd);
    EXPECT_EQ(TakeResults(), Texts{});
}

TEST_F(AdsTest, AnInterstitialThatLoadsTooLateIsGivenUpAndNeverShown) {
    Start();
    MakeInterstitialDue();
    ThirdPartyAdapter::ShowInterstitial();
    // Time passes for the manager alone, so the SDK cannot answer meanwhile.
    Global::AdsMgr().OnUpdate(4.9F);
    EXPECT_EQ(TakeResults(), Texts{});
    // The two steps add up to 5.1 seconds, so the manager's limit must lie between 4.9 and 5.1.
    Global::AdsMgr().OnUpdate(0.2F);
    EXPECT_EQ(TakeResults(), Texts{"none"});
    EXPECT_FALSE(game->IsShowing("LoadingPopupWidget"));
    // Now the SDK gets its time. An ad that loads after the request was given up must bring no
    // result and no event.
    game->Frames(LongerThanAnyAd);
    EXPECT_EQ(TakeResults(), Texts{});
    EXPECT_EQ(TakeAnalytics(), Texts{});
}

TEST_F(AdsTest, OffThePhonesRequestsAreAnsweredWithoutAnyAd) {
    // The platform has to be set before `Start`, which restarts the game with these options.
    options.game.platform = Platform::PlatformKind::Desktop;
    Start();
    MakeInterstitialDue();
    ThirdPartyAdapter::ShowInterstitial();
    ThirdPartyAdapter::ShowRewarded(eRewardedAds::GAME_BOOSTER);
    game->Frames();
    // Every request still gets its answer, so a caller that waits for one is not left hanging.
    EXPECT_EQ(TakeResults(), (Texts{"none", "cancelled 1"}));
    EXPECT_TRUE(TakeEvents("ad").empty());
}

TEST_F(AdsTest, ABannerShowsOnceLoadedAndHides) {
    Start();
    ThirdPartyAdapter::ShowBanner(Platform::AdPosition::Top);
    // The banner needs a few frames to load; hiding it below takes one.
    game->Frames(3);
    EXPECT_EQ(TakeAnalytics(), (Texts{"APPSFLYER af_ad_impression", "APPSFLYER kv_ad_banner_impression"}));
    EXPECT_TRUE(Platform::TheScene().Root().Find("TopBanner"));
    ThirdPartyAdapter::HideBanner(Platform::AdPosition::Top);
    game->Frames();
    EXPECT_FALSE(Platform::TheScene().Root().Find("TopBanner"));
}

} // namespace
} // namespace Tolva::Testing
