/*
 * Plays the jewel shop from its rows to the balance: paid offers, the free daily gift behind an
 * ad, and the popups that present both. OpenShop starts the game afresh, so tables and server
 * settings go in before it. Tests then tap a row, answer the store's sheet or sit through the ad,
 * and compare the balance with the one noted beforehand. The clock is moved by whole days to make
 * a new gift due, and after a refused session the local progress is compared with the server's.
 */
#include <ranges>

#include "data/user/UserManager.h"
#include "framework/Global.h"
#include "framework/bus/Messages.h"
#include "framework/widget/WidgetManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/ScreenTest.h"

namespace Tolva::Testing {
namespace {

constexpr const char* Shop = "CoinShopPopupWidget";
constexpr const char* Claim = "EffShopClamWidget";
constexpr const char* GiftClaim = "EffGetCoinClamWidget";

class ShopTest : public ScreenTest {
protected:
    void OpenShop() {
        RestartToLobby();
        Press("LobbyWidget", "Jewels/Add");
        game->Frames();
    }

    /// The texts that a row shows, joined by "|".
    static std::string Describe(SceneObject& row) {
        std::string texts;
        for (const auto* label : row.GetComponentsInChildren<Platform::Text>()) texts += label->text + "|";
        return texts;
    }

    /// The rewarded ads shown since the last call.
    long TakeAdsShown() {
        return std::ranges::count_if(TakeEvents("ad"), [](const Json& event) {
            return event["action"] == "show" && event["format"] == "rewarded";
        });
    }

    /// Plays on as the player would after a tap on the gift: watches the ad, if one began, and claims
    /// what it offers.
    void TakeWhatTheGiftGives() {
        // Neither the ad nor the popup is taken for granted, so this also serves taps that must
        // give nothing.
        game->Frames(10);
        if (Platform::Runtime::Current().IsPaused()) WatchAd();
        if (Shows(GiftClaim)) Press(GiftClaim, "Claim");
    }
};

TEST_F(ShopTest, RowsFollowTheTableAndSkipWhatIsMissing) {
    WriteTable("iapBuyDatas", Json::parse(R"([
        {"id": 1, "productGrade": 3, "sorting": 3, "refType": "item", "valueMark": "best", "refId": 1,
         "refCount": 70, "iapId": 6, "productName": "jewels"},
        {"id": 2, "productGrade": 0, "sorting": 0, "refType": "item", "productName": "unlisted"},
        {"id": 3, "productGrade": 1, "sorting": 0, "refType": "gift", "productName": "unknown"},
        {"id": 4, "productGrade": 1, "sorting": 2, "refType": "package", "refId": 9, "iapId": 99, "productName": "lost"},
        {"id": 5, "productGrade": 9, "sorting": 1, "refType": "package", "valueMark": "popular", "refId": 1,
         "iapId": 1, "productName": "big"}])"));
    Json rewards = Json::parse(R"([{"itemId": 1, "itemCount": 100}, {"itemId": 55, "itemCount": 55}])");
    // Nine rewards in all: item 55 is left out of the row and the last two counts, 7 and 8, find
    // no place, which leaves 100 and 2 to 6.
    for (int count = 2; count <= 8; ++count) rewards.push_back({{"itemId", 201}, {"itemCount", count}});
    WriteTable("packages", Json::array({{{"id", 1}, {"list", rewards}}}));
    options.game.platform = Platform::PlatformKind::Desktop;
    OpenShop();
    // Opened a second time, the list must still hold each row once.
    game->Back();
    Press("LobbyWidget", "Jewels/Add");

    Texts rows;
    const auto children = Part(Shop, "List/Content").Children();
    for (SceneObject* row : children) {
        if (row->IsActiveSelf()) rows.push_back(Describe(*row));
    }
    // The sorting values 1, 2 and 3 put big before lost and jewels; the rows unlisted and unknown
    // are missing, and the one with iapId 99 shows $0.
    EXPECT_EQ(rows, (Texts{"big|$1.99|Popular|100|2|3|4|5|6|", "lost|$0|", "jewels|$0.99|Best value|70|"}));
    EXPECT_EQ(children.back()->GetComponent<Platform::RectTransform>()->Size(), (Vec2{636, 195}));
}

TEST_F(ShopTest, APaidOfferIsShownGrantedAndPushed) {
    OpenShop();
    const int jewels = Jewels();
    const int hammers = CountOf(205);
    Press(Shop, "Package/Buy");
    Press("", "Sheet/Buy");
    game->UntilWidget(Claim);
    EXPECT_EQ(Describe(Part(Claim, "Popup/Package")), "Starter Kit|400|1|1|1|") << "and no buy button";
    EXPECT_EQ(Jewels(), jewels + 400);
    EXPECT_EQ(CountOf(205), hammers + 1);
    Drain();
    EXPECT_FALSE(Global::UserMgr().NeedSyncPost());
}

TEST_F(ShopTest, APaidOfferIsGrantedWhenItsRowAndTheClaimPopupAreGone) {
    OpenShop();
    const int jewels = Jewels();
    Press(Shop, "Package/Buy");
    auto& widgets = Global::WidgetMgr();
    // Between the tap and the payment the popup is removed and the shop is shown anew, so the
    // grant cannot lean on either.
    widgets.RemoveWidget(widgets.FindWidget(Claim));
    widgets.ShowCoinShopPopup();
    Press("", "Sheet/Buy");
    game->Frames(10);
    EXPECT_EQ(Jewels(), jewels + 400);
}

TEST_F(ShopTest, TheDailyGiftNeedsAConnectionIsUsedUpByItsStartAndAlsoPaysInALevel) {
    OpenShop();
    const int jewels = Jewels();
    // Without a network the tap only brings a notice and leaves the gift unspent; the next tap
    // starts the ad, and closing that early uses the gift up.
    Do("net none");
    Press(Shop, "Gift");
    Press("ConnectionLostPopupWidget", "OK");
    Do("net lan");
    Press(Shop, "Gift");
    SkipAd();
    game->Back();
    Press("LobbyWidget", "Jewels/Add");
    EXPECT_FALSE(CanPress(Shop, "Gift"));
    game->Back();

    Do("clock 86400");
    Do("start");
    RunOutOfMoves();
    Press("ContinuePopupWidget", "Jewels/Add");
    Press(Shop, "Gift");
    WatchAd();
    EXPECT_EQ(Jewels(), jewels) << "not before it is claimed";
    // Going back out of the gift's popup claims it.
    game->Back();
    EXPECT_EQ(Jewels(), jewels + 50);
}

// Seed 48526 of random play: the shop opens on a new UTC day and stays open while the clock goes back a
// day, to the day whose gift has been claimed.
TEST_F(ShopTest, TheDailyGiftOfADayAlreadyClaimedGivesNothingThoughTheShopOpenedOnTheNextDay) {
    OpenShop();
    const int jewels = Jewels();
    Press(Shop, "Gift");
    TakeWhatTheGiftGives();
    ASSERT_EQ(Jewels(), jewels + 50);
    Press(Shop, "Close");

    Do("clock 86400");
    Press("LobbyWidget", "Jewels/Add");
    ASSERT_TRUE(CanPress(Shop, "Gift")) << "a new day";
    // The open shop still offers the gift of the later day, so the tap itself has to look at the
    // day again.
    Do("clock -86400");
    // Drops the ad of the first gift, so that the count below starts from nothing.
    TakeAdsShown();
    Press(Shop, "Gift");
    TakeWhatTheGiftGives();
    EXPECT_EQ(Jewels(), jewels + 50) << "the gift of that day once";
    EXPECT_EQ(TakeAdsShown(), 0);
    EXPECT_FALSE(CanPress(Shop, "Gift"));
    EXPECT_EQ(Account()["_freeCoinShop"], "20260305");
}

TEST_F(ShopTest, ADailyGiftRewardThatNoTapOfTheRunStartedGivesNothing) {
    int jewels = 0;
    // Sends the reward message as if an ad had been earned and takes whatever comes of it. The
    // balance is noted just before, so an equal balance afterwards means that nothing was given.
    const auto reward = [this, &jewels] {
        jewels = Jewels();
        Global::BroadCast(eBroadcastHandlerType::PAGE,
                          MsgEarnedRewarded({.RewardAdsType = eRewardedAds::SHOP_FREE_COIN}));
        TakeWhatTheGiftGives();
    };
    OpenShop();
    reward();
    EXPECT_EQ(Jewels(), jewels) << "before any tap";
    Press(Shop, "Gift");
    SkipAd();
    reward();
    EXPECT_EQ(Jewels(), jewels) << "after its ad was closed early";

    Press(Shop, "Close");
    Do("clock 86400");
    Press("LobbyWidget", "Jewels/Add");
    // Kept in a variable of its own, since the next reward overwrites jewels.
    const int beforeTheGift = Jewels();
    Press(Shop, "Gift");
    TakeWhatTheGiftGives();
    ASSERT_EQ(Jewels(), beforeTheGift + 50);
    reward();
    EXPECT_EQ(Jewels(), jewels) << "a second reward for one tap";

    Press(Shop, "Close");
    Do("clock 86400");
    Press("LobbyWidget", "Jewels/Add");
    Press(Shop, "Gift");
    game->Frames(10);
    ASSERT_TRUE(Platform::Runtime::Current().IsPaused()) << "the ad";
    // The tap belongs to the run that ends here, so its reward must count for nothing in the next.
    Do("restart");
    game->UntilPage("LobbyPage");
    reward();
    EXPECT_EQ(Jewels(), jewels) << "the ad of the run before";
}

// One way to bring up a popup that grants something. The function pointer takes lambdas without
// captures, which reach the test through the reference; the fixture is declared right in that
// parameter, ahead of its definition.
struct ClaimCase {
    const char* name;
    const char* popup;
    /// Brings the popup up, granting its goods at its button or at once.
    void (*open)(class TheNoticeOfARefusal& test);
};

// Makes the two helpers public, since the lambdas of the cases stand outside the class.
class TheNoticeOfARefusal : public ShopTest, public testing::WithParamInterface<ClaimCase> {
public:
    using ShopTest::Press;
    using ShopTest::WatchAd;
};

// The server refuses the session while a popup grants what was earned or paid: the player claims it
// first, and only then does the notice lead to the title.
TEST_P(TheNoticeOfARefusal, WaitsUntilWhatAPopupGrantsIsClaimed) {
    UseServer();
    OpenShop();
    GetParam().open(*this);
    ASSERT_TRUE(Shows(GetParam().popup));
    server.Expire();
    // The sync meets the expired session, and the 60 frames give the notice time to appear if it
    // did not wait for the popup.
    Global::RequestSyncPost();
    Drain();
    game->Frames(60);
    EXPECT_FALSE(ShowsNotice("string_auth_dec")) << "not over the popup";
    Press(GetParam().popup, "Claim");
    // Noted after the claim and before the login is renewed: neither the local progress nor the
    // server's may differ from it in the end.
    const Json claimed = Progress();

    game->Until([this] { return ShowsNotice("string_auth_dec"); }, "the notice");
    AnswerNotice();
    game->UntilPage("LobbyPage");
    Drain();
    EXPECT_EQ(Progress(), claimed);
    EXPECT_EQ(ServerProgress(), claimed);
}

// The gift pays at its Claim button and the purchase before that button is pressed, so the notice
// is tried against both orders.
INSTANTIATE_TEST_SUITE_P(Shop, TheNoticeOfARefusal,
                         testing::Values(ClaimCase{"TheDailyGift", "EffGetCoinClamWidget",
                                                   [](TheNoticeOfARefusal& test) {
                                                       test.Press(Shop, "Gift");
                                                       test.WatchAd();
                                                   }},
                                         ClaimCase{"APurchase", Claim,
                                                   [](TheNoticeOfARefusal& test) {
                                                       test.Press(Shop, "Package/Buy");
                                                       test.Press("", "Sheet/Buy");
                                                   }}),
                         [](const testing::TestParamInfo<ClaimCase>& info) { return info.param.name; });

TEST_F(ShopTest, TheJewelViewCountsToTheNewestBalance) {
    RestartToLobby();
    const int jewels = Jewels();
    const auto shown = [] { return std::stoi(TextOf("LobbyWidget", "Counters/Jewels/Value")); };
    Global::UserMgr().IncJewel(100);
    // The view has not begun to count after 25 frames, so the spending below falls into that
    // delay.
    game->Frames(25);
    EXPECT_EQ(shown(), jewels);
    // Back to the number still shown: the count towards the balance in between must not go ahead.
    Global::UserMgr().UseJewel(JewelGoods{.refId = 3, .jewelPrice = 100});
    game->Frames(90);
    EXPECT_EQ(shown(), jewels);

    Global::UserMgr().IncJewel(100);
    // Half of the 90 frames after which the count must be over: the number has to be on its way.
    game->Frames(45);
    EXPECT_GT(shown(), jewels);
    EXPECT_LT(shown(), jewels + 100);
    game->Frames(45);
    EXPECT_EQ(shown(), jewels + 100);
}

} // namespace
} // namespace Tolva::Testing
