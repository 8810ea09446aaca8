// The shop and every offer of an ad, reached through their screens as a player reaches them.

#include "data/tables/GameDataManager.h"
#include "data/user/UserManager.h"
#include "drive/levels/LevelSketch.h"
#include "engine/GameState.h"
#include "framework/Global.h"
#include "framework/widget/WidgetManager.h"
#include "services/OnlineTest.h"
#include "services/analytics/ThirdPartyAdapter.h"

namespace Tolva::Testing {
namespace {

// Drives the offers by pressing buttons on the widgets, then compares the player's state before
// and after. The social events are taken at the end of a test as one exact list, so an event that
// is extra, missing or out of order fails it.
class OffersTest : public OnlineTest {
protected:
    /// Takes the offer and watches its ad to the end.
    void Watch(const char* widget, const char* button) {
        game->Press(widget, button);
        // The runtime is paused while an ad plays. The start has to be awaited first, or the
        // second wait would be over before the ad had opened.
        game->Until([] { return Platform::Runtime::Current().IsPaused(); }, "the ad");
        game->Until([] { return !Platform::Runtime::Current().IsPaused(); }, "the end of the ad");
    }

    /// Starts a small level that gives one move and needs many.
    void StartLevel(int number) {
        // Fifty pieces cannot be collected in the one move given, so the level runs out of moves
        // and offers to continue.
        const Drive::LevelSketch level{
            .board = "?+gen ?+gen ?+gen ?+gen ?+gen / ? ? ? ? ? / ? ? ? ? ? / ? ? ? ? ? / ? ? ? ? ?",
            .goals = "BA.C1:50",
            .moves = 1,
            .drops = "20,10,10,10,0,0"};
        // The level file has to be in the overlay before the popup opens that level.
        overlay.Write("LevelDatas/" + std::to_string(number) + ".json", level.ToJson(number));
        Global::WidgetMgr().ShowGameStartPopup(number);
        game->Press("GameStartPopupWidget", "Play");
    }

    /// The social events since the last call, each with its "TYPE" when it has one.
    Texts TakeSocialEvents() {
        Texts names;
        for (const Json& event : TakeEvents("analytics")) {
            if (event["service"] != "FACEBOOK") continue;
            // An event without a "TYPE" gives its bare name, such as "QV_PAY"; one with it gives
            // "QV_AD_START REWARD_LIFE".
            const std::string type = event["params"].value("TYPE", "");
            names.push_back(event["name"].get<std::string>() + (type.empty() ? "" : " " + type));
        }
        return names;
    }
};

TEST_F(OffersTest, TheShopSellsAnOfferAndTheLobbysAdsPayOut) {
    RestartToLobby();
    const Json before = Progress();
    Global::WidgetMgr().ShowCoinShopPopup();
    game->Frames();
    game->Press("CoinShopPopupWidget", "Buy");
    game->Press("StorePurchase", "Buy");
    game->Press("EffShopClamWidget", "Claim");
    // Read again after the purchase, so that the 50 jewels of the gift are measured on their own.
    const int jewels = State()["jewels"];
    EXPECT_GT(jewels, before["jewels"]);
    EXPECT_NE(State()["items"], before["items"]);

    Watch("CoinShopPopupWidget", "Gift");
    game->Press("EffGetCoinClamWidget", "Claim");
    Drain();
    EXPECT_EQ(State()["jewels"], jewels + 50);
    EXPECT_EQ(Account()["needSyncPost"], 0);

    // A life is spent and the count read after it, so the ad's single life shows as lives + 1.
    Global::UserMgr().UseLife();
    const int lives = State()["lives"];
    Global::WidgetMgr().ShowLifeShopPopup();
    Watch("LifePopupWidget", "Ad");
    EXPECT_EQ(State()["lives"], lives + 1);

    EXPECT_EQ(TakeSocialEvents(),
              (Texts{"QV_APP_OPEN", "QV_PAY", "QV_AD_START REWARD_DAILY_SHOP", "QV_AD_END REWARD_DAILY_SHOP",
                     "QV_AD_START REWARD_LIFE", "QV_AD_END REWARD_LIFE"}));
}

TEST_F(OffersTest, ALevelStartsBehindTheInterstitialAndItsFourAdsPayOut) {
    RestartToLobby();
    const int level = Global::GameDataMgr().INTERSTITIAL_LEVEL() + 1;
    Global::UserMgr().SetLevel(level);
    // Starting at 1 makes one call fewer than the count: for a count of 3, two calls are made here
    // and the level's start makes the third, which shows the ad.
    for (int i = 1; i < Global::GameDataMgr().INTERSTITIAL_COUNT(); ++i)
        ThirdPartyAdapter::ShowInterstitial();
    // Drops the events logged so far, so the list checked at the end begins with the interstitial
    // of this level.
    game->TakeEvents();
    StartLevel(level);

    Watch("GameGoalPopupWidget", "Ad");
    Do("until engine USERTURN");
    // The level's one move and three from the ad.
    EXPECT_EQ(State()["moves"], 4);

    Watch("IngameWidget", "BoosterAd");
    game->Frames(2);
    EXPECT_NE(State()["engine"], "USERTURN");
    Do("settle");

    // Leaves a single move, which the next command uses up to bring the offer to continue.
    GameState::Instance().SetMoveHard(1);
    Do("play 1");
    Watch("ContinuePopupWidget", "Ad");
    Do("until engine USERTURN");
    EXPECT_EQ(State()["moves"], 5);

    // Enough moves to reach the goal, so the level is now won.
    GameState::Instance().SetMoveHard(60);
    Do("play");
    game->UntilWidget("GameClearPopupWidget");
    // Nothing before this paid or cost jewels, so what exceeds the 800 at the start is the reward.
    // The ad pays that once more and does not double the balance: a reward of 20 gives 820, then
    // 840.
    const int reward = State()["jewels"].get<int>() - 800;
    EXPECT_GT(reward, 0);
    Watch("GameClearPopupWidget", "Double");
    EXPECT_EQ(State()["jewels"], 800 + 2 * reward);

    EXPECT_EQ(TakeSocialEvents(),
              (Texts{"QV_AD_START INTERSTITIAL", "QV_AD_END INTERSTITIAL", "QV_LV_START",
                     "QV_AD_START REWARD_MOVE", "QV_AD_END REWARD_MOVE", "QV_AD_START REWARD_BOOSTER",
                     "QV_AD_END REWARD_BOOSTER", "QV_AD_START REWARD_MORE_MOVE", "QV_AD_END REWARD_MORE_MOVE",
                     "QV_AD_START REWARD_JEWEL", "QV_AD_END REWARD_JEWEL"}));
}

} // namespace
} // namespace Tolva::Testing
