#include <functional>

#include "data/user/UserManager.h"
#include "framework/Global.h"
#include "framework/widget/WidgetManager.h"
#include "platform/standin/StandInServer.h"
#include "platform/storage/Preferences.h"
#include "services/OnlineTest.h"
#include "services/net/NetManager.h"
#include "services/store/IAPManager.h"

namespace Tolva::Testing {
namespace {

constexpr const char* SmallOffer = "tolva.jewels.200";
constexpr const char* LargeOffer = "tolva.jewels.650";

class PurchaseTest : public OnlineTest {
protected:
    PurchaseTest() { UseServer(); }

    /// Buys as the shop does: the caller grants.
    void Request(const std::string& product) {
        const auto onResult = [this, product](eStatusCode status) {
            EXPECT_EQ(status, eStatusCode::Success);
            answered.push_back(product);
            Manager::IAPManager::GrantOffer(product);
        };
        Global::RequestIAP(product, {caller, onResult});
    }

    void Confirm(const char* button) {
        game->Press("StorePurchase", button);
        game->Frames(2);
        Drain();
    }

    /// Leaves a paid purchase on the store's file, as a crash before its end does.
    void LeaveUnfinished(const std::string& transaction, const char* product) {
        Quit();
        Platform::Preferences store(data.Path(), "standin-store");
        store.SetString("unfinished", Json{{transaction, product}}.dump());
        store.Save();
        store.Flush();
    }

    /// The store's confirmation is answered; the push that follows may be left waiting for its answer.
    void Buy(const std::string& product) {
        Request(product);
        game->Press("StorePurchase", "Buy");
        game->Frames(2);
    }

    Texts TakeStoreActions() {
        Texts actions;
        for (const Json& event : TakeEvents("store")) actions.push_back(event["action"]);
        return actions;
    }

    Lifetime caller;
    Texts answered;
};

TEST_F(PurchaseTest, APurchaseIsReportedGrantedAndPushedOnceWhileOtherBuysAreRefused) {
    RestartToLobby();
    EXPECT_EQ(Global::IAPManager().FindProducts(SmallOffer), "$0.99");
    EXPECT_EQ(Global::IAPManager().FindProducts("unknown"), "");
    game->TakeEvents();

    Request("unknown");
    EXPECT_FALSE(game->IsShowing("LoadingPopupWidget"));
    Request(SmallOffer);
    Request(LargeOffer);
    EXPECT_TRUE(game->IsShowing("LoadingPopupWidget"));
    Confirm("Buy");
    Global::IAPManager().PurchaseComplate();

    EXPECT_FALSE(game->IsShowing("LoadingPopupWidget"));
    EXPECT_EQ(answered, Texts{SmallOffer});
    EXPECT_EQ(ServerProgress()["jewels"], 1000);
    const auto events = TakeEvents("analytics");
    ASSERT_EQ(events.size(), 4U);
    EXPECT_EQ(
        events[0].dump(),
        R"({"type":"analytics","service":"APPSFLYER","name":"af_purchase","params":{"af_revenue":"0.99",)"
        R"("af_content_type":"coin","af_content_id":"tolva.jewels.200","af_currency":"USD"}})");
    EXPECT_EQ(events[1]["service"], "BRAZE");
    EXPECT_EQ(events[1]["params"].dump(),
              R"({"productId":"tolva.jewels.200","currency":"USD","price":0.99})");
    EXPECT_EQ(events[2]["params"]["PAYING_PRODUCT"], SmallOffer);
    EXPECT_EQ(events[2]["params"]["B4_JEWELS"], 800);

    RestartToLobby();
    EXPECT_EQ(Progress()["jewels"], 1000);
}

TEST_F(PurchaseTest, ACancelledOrFailedPurchaseShowsItsNoticeAndGrantsNothing) {
    RestartToLobby();
    Request(SmallOffer);
    Confirm("Cancel");
    EXPECT_TRUE(ShowsNotice("string_buy_cancel_explain"));
    AnswerNotice();

    // The back key cancels the purchase, and the shop behind it does not hear the key.
    Global::WidgetMgr().ShowCoinShopPopup();
    Request(SmallOffer);
    game->Back();
    game->Frames();
    EXPECT_TRUE(ShowsNotice("string_buy_cancel_explain"));
    EXPECT_TRUE(game->IsShowing("CoinShopPopupWidget"));
    AnswerNotice();

    Request(SmallOffer);
    Do("net none");
    Confirm("Buy");
    EXPECT_TRUE(ShowsNotice("string_buy_failed_explain"));
    EXPECT_FALSE(game->IsShowing("LoadingPopupWidget"));
    EXPECT_EQ(answered, Texts{});
    EXPECT_EQ(Progress()["jewels"], 800);
}

TEST_F(PurchaseTest, APurchaseIsGrantedEvenWhenItsCallerHasGone) {
    RestartToLobby();
    Request(SmallOffer);
    caller.Reset();
    Confirm("Buy");
    EXPECT_EQ(ServerProgress()["jewels"], 1000);
}

TEST_F(PurchaseTest, ALeftOverPurchaseIsGrantedOnTopOfThePulledRecordAndOnlyOnce) {
    server.Remember(5, 3000);
    LeaveUnfinished("first", LargeOffer);
    RestartToLobby();
    EXPECT_EQ(server.TakeRoutes(), (Texts{LoginRoute, PullRoute, PushRoute}));
    EXPECT_EQ(ServerProgress()["jewels"], 3650);
    EXPECT_EQ(TakeStoreActions(), Texts{"finished"});

    // This time the goods were saved, but the store never heard of it.
    LeaveUnfinished("first", LargeOffer);
    RestartToLobby();
    EXPECT_EQ(Progress()["jewels"], 3650);
    EXPECT_EQ(TakeStoreActions(), Texts{"finished"});
}

// A purchase paid on a device that never reached the server is reported as the game starts offline, and
// the connection returns in a level, whose login makes the account: its goods wait until the level is over,
// as a pulled record does, so that the item bar and the boosters never change under the player.
TEST_F(PurchaseTest, ALeftOverPurchaseChangesNoLevelAsItPlays) {
    LeaveUnfinished("first", "tolva.pack.starter");
    options.game.offline = true;
    Restart();
    game->UntilPage("LobbyPage");
    Do("start");
    const Json before = State();
    Do("net lan");
    game->Frames(20 * 60);
    const Json playing = State();
    EXPECT_EQ(playing["items"], before["items"]);
    EXPECT_EQ(playing["jewels"], before["jewels"]);
    for (const auto& [item, shown] : playing["shown"]["items"].items())
        EXPECT_EQ(shown, playing["items"][item]);
    EXPECT_EQ(TakeStoreActions(), Texts{});

    game->Press("IngameWidget", "Settings");
    game->Press("IngameWidget", "Quit");
    game->Press("GiveupPopupWidget", "Quit");
    game->UntilPage("LobbyPage");
    game->Until([&] { return State()["jewels"] == before["jewels"].get<int>() + 400; },
                "the pack after the level");
    Drain();
    EXPECT_EQ(TakeStoreActions(), Texts{"finished"});
}

TEST_F(PurchaseTest, AnotherProductReportedDuringABuyGetsItsOwnGoods) {
    RestartToLobby();
    Request(SmallOffer);
    Global::IAPManager().ProcessPurchase({"late", *Global::IAPManager().GetProduct(LargeOffer)});
    EXPECT_EQ(answered, Texts{});
    EXPECT_TRUE(game->IsShowing("LoadingPopupWidget"));

    Confirm("Buy");
    EXPECT_EQ(answered, Texts{SmallOffer});
    EXPECT_EQ(ServerProgress()["jewels"], 1650);
}

TEST_F(PurchaseTest, ThePurchaseIsPushedOnceItsGoodsAreOnDiskAndFinishedOnceTheServerHoldsThem) {
    RestartToLobby();
    server.TakeRoutes();
    FailSaves();
    Request(SmallOffer);
    Confirm("Buy");
    EXPECT_EQ(TakeErrors("cannot save"), 1);
    EXPECT_EQ(TakeStoreActions(), Texts{"paid"});
    // A kill now takes the goods from the device, so the server must not have them to give back.
    EXPECT_EQ(server.TakeRoutes(), Texts{});
    EXPECT_EQ(ServerProgress()["jewels"], 800);

    FreeSaves();
    isServing = false;
    ServeOnlyWhenAsked();
    game->Frames(10);
    EXPECT_EQ(TakeStoreActions(), Texts{}) << "the push waits for its answer";
    isServing = true;
    Drain();
    game->Frames();
    EXPECT_EQ(server.TakeRoutes(), Texts{PushRoute});
    EXPECT_EQ(ServerProgress()["jewels"], 1000);
    EXPECT_EQ(Progress()["jewels"], 1000);
    EXPECT_EQ(TakeStoreActions(), Texts{"finished"});
}

TEST_F(PurchaseTest, TwoGrantsThatTheStoreHasYetToConfirmAreEachGrantedOnce) {
    RestartToLobby();
    LeaveUnfinished("first", LargeOffer);
    // While saves fail, the left-over purchase is granted but not confirmed, and so is one bought now.
    const std::filesystem::path storeObstacle = data.Path() / "standin-store.json.new";
    FailSaves();
    RestartToLobby();
    Request(SmallOffer);
    Confirm("Buy");
    EXPECT_EQ(Progress()["jewels"], 1650);
    EXPECT_EQ(TakeStoreActions(), Texts{"paid"});

    // Both reach the disk, and the store hears of neither, as after a kill at that moment.
    create_directory(storeObstacle);
    FreeSaves();
    Drain();
    game->Frames();
    EXPECT_EQ(TakeStoreActions(), (Texts{"finished", "finished"}));
    Quit();
    EXPECT_GE(TakeErrors("cannot save"), 2);
    remove(storeObstacle);

    RestartToLobby();
    EXPECT_EQ(TakeStoreActions(), (Texts{"finished", "finished"}));
    EXPECT_EQ(Progress()["jewels"], 1650);
    EXPECT_EQ(ServerProgress()["jewels"], 1650);
    RestartToLobby();
    EXPECT_EQ(TakeStoreActions(), Texts{});
    EXPECT_EQ(Progress()["jewels"], 1650);
}

TEST_F(PurchaseTest, AnOlderPushsAnswerLeavesAHeldPurchasePendingForTheNextStart) {
    RestartToLobby();
    ServeOnlyWhenAsked();
    isServing = false;
    Buy(SmallOffer);
    ASSERT_TRUE(Global::NetMgr().IsNetAction()) << "the first purchase's push waits for its answer";
    // The second purchase is granted while saves fail, so its push is held.
    FailSaves();
    Buy(SmallOffer);
    isServing = true;
    Drain();
    EXPECT_EQ(Pushes().size(), 1U);
    EXPECT_EQ(Account()["needSyncPost"], 1) << "the answer was to an older push than the held one";

    // The saves work again, and the pause's save is the first to reach the disk.
    FreeSaves();
    Do("pause");
    Kill();
    EXPECT_EQ(TakeErrors("cannot save"), 1);
    RestartToLobby();
    EXPECT_EQ(Progress()["jewels"], 1200);
    EXPECT_EQ(ServerProgress()["jewels"], 1200);
    const Json last = Pushes().back();
    EXPECT_EQ(last["me"]["jewel"], 1200);
    EXPECT_EQ(last["jewelLogs"].back()["after"], 1200);
    EXPECT_EQ(TakeStoreActions(), Texts{"finished"}) << "the second purchase is known, and granted once";
}

TEST_F(PurchaseTest, PushesHeldForTheDiskLeaveAsOneAndKeepNoCallerWaiting) {
    RestartToLobby();
    server.TakeRoutes();
    FailSaves();
    Buy(SmallOffer);
    Buy(LargeOffer);
    std::vector<int> results;
    for (int caller = 0; caller < 2; ++caller) {
        Global::RequestSyncPost({*this, [&results, caller](eStatusCode status) {
                                     results.push_back((caller * 1000) + static_cast<int>(status));
                                 }});
    }
    game->Frames(10);
    EXPECT_EQ(server.TakeRoutes(), Texts{});
    EXPECT_EQ(TakeErrors("cannot save"), 1);
    // Each caller has heard that its push could not leave, as one asked for offline, and goes on.
    EXPECT_EQ(results, (std::vector{-1, 999}));

    FreeSaves();
    Drain();
    EXPECT_EQ(server.TakeRoutes(), Texts{PushRoute});
    const Json push = Pushes().back();
    ASSERT_EQ(push["jewelLogs"].size(), 2U);
    EXPECT_EQ(push["jewelLogs"][0]["after"], 1000);
    EXPECT_EQ(push["jewelLogs"][1]["after"], 1650);
    EXPECT_EQ(results.size(), 2U);
    EXPECT_EQ(ServerProgress(), Progress());
    EXPECT_EQ(Account()["needSyncPost"], 0);
    EXPECT_TRUE(Account()["jewelLogDatas"].empty());
}

TEST_F(PurchaseTest, ATransactionStoredByAnEarlierVersionIsStillKnown) {
    RestartToLobby();
    LeaveUnfinished("first", LargeOffer);
    {
        Platform::Preferences stored(data.Path());
        stored.SetString("tolva_lastGrantedPurchase", "first");
        stored.Save();
        stored.Flush();
    }
    RestartToLobby();
    EXPECT_EQ(TakeStoreActions(), Texts{"finished"});
    EXPECT_EQ(Progress()["jewels"], 800);
}

/// A player of the in-process stand-ins wins level 1 and buys the starter pack, which brings 826 jewels to
/// 1,226, and the server is yet to hold the pack.
class APackTheServerIsYetToHold : public OnlineTest {
public:
    using GameTest::Do;

    /// Stops at the store's confirmation.
    void WinAndOpenThePack() {
        Do("until page LobbyPage");
        Do("start");
        Do("play");
        Do("until widget GameClearPopupWidget");
        Do("press GameClearPopupWidget Continue");
        Do("press GameStartPopupWidget Close");
        Do("press LobbyWidget Jewels/Add");
        Do("press CoinShopPopupWidget Package/Buy");
    }

    /// The jewels of the server's record.
    static int ServerJewels() {
        auto& server = dynamic_cast<Platform::StandInServer&>(Platform::Runtime::Get<Platform::HttpClient>());
        return server.Record()["me"]["jewel"];
    }
    int Jewels() { return State()["jewels"]; }

    /// Every frame: each time the store finishes a purchase, the jewels that the server holds then.
    void Watch() {
        game->afterFrame = [this] {
            for (const Json& event : TakeEvents("store")) {
                if (event["action"] == "finished") heldAtFinish.push_back(ServerJewels());
            }
        };
    }
    /// How many purchases the store has finished since the last call, each once the server held the pack.
    size_t TakeFinished() {
        for (const int held : heldAtFinish) EXPECT_GE(held, Packed) << "finished before the server held it";
        return std::exchange(heldAtFinish, {}).size();
    }

    static constexpr int Packed = 1226;
    std::vector<int> heldAtFinish;
};

struct PackCase {
    const char* name;
    /// What keeps the purchase's push from the server: before the store's Buy, and right after it; and what
    /// ends it once the game is reinstalled.
    const char* before;
    const char* after;
    const char* mended;
};

class APackBoughtBeforeAReinstall : public APackTheServerIsYetToHold,
                                    public testing::WithParamInterface<PackCase> {};

TEST_P(APackBoughtBeforeAReinstall, ReachesTheAccountOnceItIsKnown) {
    WinAndOpenThePack();
    Watch();
    if (*GetParam().before) Do(GetParam().before);
    Do("press StorePurchase Sheet/Buy");
    if (*GetParam().after) Do(GetParam().after);
    Do("frames 60");
    EXPECT_EQ(Jewels(), Packed);
    EXPECT_EQ(TakeFinished(), 0U) << "the server does not hold the pack";

    Do("reinstall");
    Watch();
    Do(GetParam().mended);
    Do("frames 7200");
    EXPECT_EQ(Jewels(), Packed);
    EXPECT_EQ(ServerJewels(), Packed);
    EXPECT_EQ(TakeFinished(), 1U);
}

INSTANTIATE_TEST_SUITE_P(Purchase, APackBoughtBeforeAReinstall,
                         testing::Values(PackCase{"WhosePushIsRefused", "server expire", "", "frames 1"},
                                         PackCase{"BoughtAsTheNetworkGoes", "frames 1", "net none",
                                                  "net lan"},
                                         PackCase{"WhosePushFails", "server fail 1000", "", "server fail 0"}),
                         [](const testing::TestParamInfo<PackCase>& info) { return info.param.name; });

TEST_F(APackTheServerIsYetToHold, IsNeitherGrantedAgainNorFinishedAtARestartUntilAPushCarriesIt) {
    WinAndOpenThePack();
    // The purchase's push fails, and so does the title's after the restart.
    Watch();
    Do("server fail 2");
    Do("press StorePurchase Sheet/Buy");
    Do("frames 60");
    ASSERT_EQ(Jewels(), Packed);
    EXPECT_EQ(TakeFinished(), 0U);

    Do("restart");
    Watch();
    Do("until page LobbyPage");
    Do("frames 60");
    EXPECT_EQ(Jewels(), Packed) << "granted once";
    EXPECT_EQ(TakeFinished(), 0U);
    EXPECT_LT(ServerJewels(), Packed);

    // The push asked again carries it.
    Do("frames 900");
    EXPECT_EQ(ServerJewels(), Packed);
    EXPECT_EQ(TakeFinished(), 1U);
    EXPECT_EQ(Jewels(), Packed);

    Do("restart");
    Watch();
    Do("until page LobbyPage");
    Do("frames 60");
    EXPECT_EQ(TakeFinished(), 0U);
    EXPECT_EQ(Jewels(), Packed);
}

TEST_F(APackTheServerIsYetToHold, IsGrantedTwiceWhenTheServerTookItsPushButTheAnswerWasLost) {
    WinAndOpenThePack();
    Watch();
    // Carried out at once, answered only after the time-out.
    Do("server hold 400");
    Do("press StorePurchase Sheet/Buy");
    Do("frames 330");
    ASSERT_EQ(ServerJewels(), Packed);
    EXPECT_EQ(TakeFinished(), 0U) << "no answer came";

    // Reinstalled before the push is asked again: the store reports the purchase to the new device, which
    // cannot tell that the account holds it, and grants it on the account. The player gains a pack.
    Do("reinstall");
    Watch();
    Do("server hold 0");
    Do("frames 7200");
    EXPECT_EQ(Jewels(), Packed + 400);
    EXPECT_EQ(ServerJewels(), Packed + 400);
    EXPECT_EQ(TakeFinished(), 1U);
}

} // namespace
} // namespace Tolva::Testing
