// The auditor of random play, on the real game: what it must let pass, and what it must catch when a test
// plays the part of a faulty game or a faulty server.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "abuse/Fault.h"
#include "abuse/play/Auditor.h"
#include "abuse/play/Visit.h"
#include "data/tables/GameDataManager.h"
#include "data/user/UserManager.h"
#include "engine/GameState.h"
#include "framework/Global.h"
#include "framework/widget/WidgetManager.h"
#include "platform/core/Runtime.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/Scene.h"
#include "platform/standin/SdkJournal.h"
#include "platform/standin/StandInServer.h"
#include "platform/storage/Preferences.h"
#include "support/GameTest.h"
#include "ui/shop/CurrencyViews.h"

namespace Tolva::Testing {
namespace {

/// The message of the notice that the server has refused the session.
constexpr const char* RefusalText = "string_auth_dec";

/// Whether `steps` pass the audit on the device of `seed`; the fault when not.
std::optional<std::string> FaultOf(std::uint64_t seed, const std::vector<std::string>& steps,
                                   Abuse::Tally* tally = nullptr) {
    try {
        const Abuse::Tally audited = Abuse::AuditSteps({.seed = seed}, steps);
        if (tally) *tally = audited;
        return std::nullopt;
    } catch (const Abuse::Fault& fault) {
        return fault.what();
    }
}

bool Contains(const std::optional<std::string>& text, std::string_view part) {
    return text && text->find(part) != std::string::npos;
}

TEST(AuditedSteps, APushOfWhatThePauseCommittedIsWhatTheDiskHeld) {
    // The saves fail while a push waits; then the disk is freed and the game leaves with no frame between,
    // so that the pause's commit is the first to succeed, and the push carries what it wrote.
    const std::vector<std::string> steps = {
        "frames 600",
        "touch down 180 469",
        "touch up 180 469",
        "until widget GameStartPopupWidget",
        "touch down 180 559",
        "touch up 180 559",
        "until engine TUTORIAL",
        "touch down 180 563",
        "touch up 180 563",
        "settle",
        "disk fail",
        "touch down 308 576",
        "touch up 308 576",
        "settle",
        "touch down 308 576",
        "disk work",
        "pause",
        "resume",
        "touch up 308 576",
        "frames 1",
        "restart",
    };
    EXPECT_EQ(FaultOf(41256, steps), std::nullopt);
    TakeErrors("cannot save");
}

/// Wins level 1, opens the shop, pays for its first pack with `beforeBuy` carried out just before the
/// store's Buy, and reinstalls.
std::vector<std::string> PayThenReinstall(const std::string& beforeBuy) {
    std::vector<std::string> steps = {"until page LobbyPage",
                                      "start",
                                      "play",
                                      "frames 300",
                                      "press GameClearPopupWidget Continue",
                                      "frames 120",
                                      "press GameStartPopupWidget Close",
                                      "frames 60",
                                      "press LobbyWidget Jewels/Add",
                                      "press CoinShopPopupWidget Package/Buy"};
    if (!beforeBuy.empty()) steps.push_back(beforeBuy);
    for (const char* step : {"press StorePurchase Sheet/Buy", "frames 60", "reinstall", "frames 600"})
        steps.emplace_back(step);
    return steps;
}

TEST(AuditedSteps, APurchaseReinstalledRightAfterItsPaymentReachesTheAccount) {
    Abuse::Tally tally;
    EXPECT_EQ(FaultOf(1, PayThenReinstall(""), &tally), std::nullopt);
    EXPECT_EQ(tally["purchases paid"], 1);
    // The push of its goods is refused: the store hears nothing before the reinstall, and reports it again.
    EXPECT_EQ(FaultOf(1, PayThenReinstall("server expire"), &tally), std::nullopt);
    EXPECT_EQ(tally["purchases granted again after a reinstall"], 1);
}

TEST(AuditedSteps, AnAccountTakenWithAGrantIsToldFromGrantsThatAddUpToTheSame) {
    // A pack that the server holds, two more whose pushes fail; the reinstall's title times its pull out,
    // and the one that the lobby asks again brings the account, the first grant in its frame. Account and
    // grant add up to the two grants alone, from a beginner who never left level 1.
    std::vector<std::string> steps = {"until page LobbyPage", "frames 60", "press LobbyWidget Jewels/Add"};
    for (const int pack : {1, 2, 3}) {
        if (pack == 2) steps.emplace_back("server fail 2");
        for (const char* step : {"press CoinShopPopupWidget Package/Buy", "press StorePurchase Sheet/Buy",
                                 "frames 60", "press EffShopClamWidget Claim", "frames 60"})
            steps.emplace_back(step);
    }
    for (const char* step : {"server fail 0", "server hold 20", "reinstall", "until page TitlePage",
                             "frames 5", "server hold 400", "frames 400", "server hold 0", "frames 600"})
        steps.emplace_back(step);
    Abuse::Tally tally;
    EXPECT_EQ(FaultOf(1, steps, &tally), std::nullopt);
    EXPECT_EQ(tally["accounts taken whole"], 1);
    EXPECT_EQ(tally["purchases granted again after a reinstall"], 2);
}

TEST(AuditedSteps, AreJudgedAsRandomPlayJudgesThem) {
    Abuse::Tally tally;
    // A visit that chooses its level, and an exit that the player confirms, after which the written steps
    // start the game again themselves.
    EXPECT_EQ(FaultOf(1,
                      {"until page LobbyPage", "level 5", "frames 600", "back",
                       "press SystemPopupWidget btn_red", "restart", "until page LobbyPage"},
                      &tally),
              std::nullopt);
    EXPECT_EQ(tally["restarts"], 1);
}

class AuditedGameTest : public GameTest {
protected:
    /// From the lobby on, every frame is audited.
    void AuditFromLobby() {
        Do("until page LobbyPage");
        Do("frames 600");
        auditor.emplace(*game);
        game->afterFrame = [this] { auditor->AfterFrame(); };
    }
    /// The fault that the next frames show; none when they pass.
    std::optional<std::string> NextFrame(int frames = 1) {
        try {
            game->Frames(frames);
            return std::nullopt;
        } catch (const Abuse::Fault& fault) {
            return fault.what();
        }
    }
    /// The same for a command of the driver.
    std::optional<std::string> FaultOf(std::string_view command) {
        const Json answer = game->Run(command);
        if (answer["ok"] == true) return std::nullopt;
        return answer["error"].get<std::string>();
    }
    /// Takes the server's account, its row and its items unless `withItems` is false, in one frame, as the
    /// game does once its pull is answered; `alsoThen` runs in the same frame.
    std::optional<std::string> TakeAccount(bool withItems = true,
                                           const std::function<void()>& alsoThen = {}) {
        Platform::StandInServer& server =
            dynamic_cast<Platform::StandInServer&>(Platform::Runtime::Get<Platform::HttpClient>());
        const Json record = server.Record();
        UserData me;
        me.id = record["me"]["id"];
        me.level = record["me"]["level"];
        me.jewel = record["me"]["jewel"];
        me.created = record["me"]["created"];
        me.updated = record["me"]["updated"];
        Global::UserMgr().UpdateSyncUserData(me);
        if (withItems) {
            std::vector<UserItemData> items;
            for (const Json& row : record["userItems"]) items.push_back({0, row["item_id"], row["cnt"]});
            Global::UserMgr().UpdateSyncUserContentsData(items);
        }
        if (alsoThen) alsoThen();
        return NextFrame();
    }
    static void ShowNotice() {
        Global::WidgetMgr().ShowSystemPopup(eSystemPopupType::OK, "string_notice", RefusalText,
                                            "string_btn_ok");
    }
    /// Sends a push of this state to the in-process server with the game's token, as a faulty game would.
    static void Push(int level, int jewels) {
        Platform::HttpRequest push{Platform::HttpMethod::Post, "https://server.invalid/sync"};
        push.headers = {{"Authorization", "Bearer " + Global::UserMgr().ProtocolToken}};
        push.body = Json{{"userId", 1},
                         {"me", {{"id", 1}, {"level", level}, {"jewel", jewels}}},
                         {"userItems", Json::array()},
                         {"jewelLogs", Json::array()},
                         {"itemLogs", Json::array()}}
                        .dump();
        Platform::Runtime::Get<Platform::HttpClient>().Send(std::move(push));
    }

    std::optional<Abuse::Auditor> auditor;
};

TEST_F(AuditedGameTest, APushOfAStateThatWasNeverCommittedFailsAtTheRestart) {
    AuditFromLobby();
    Push(7, 4321);
    game->Frames(2);
    game->Restart();
    EXPECT_THROW(auditor->Restarted(), Abuse::Fault);
}

struct Cover {
    const char* name;
    /// Brings up what the notice must not open over.
    const char* command;
    const char* fault;
};

void PrintTo(const Cover& cover, std::ostream* out) {
    *out << cover.name;
}

class TheNotice : public AuditedGameTest, public testing::WithParamInterface<Cover> {};

TEST_P(TheNotice, NeverOpensOverWhatWasPaidFor) {
    AuditFromLobby();
    Do(GetParam().command);
    ShowNotice();
    EXPECT_TRUE(Contains(NextFrame(), GetParam().fault));
}

INSTANTIATE_TEST_SUITE_P(Auditor, TheNotice,
                         testing::Values(Cover{"TheGiftsClaim", "show Popup/EffGetCoinClamWidget",
                                               "opened over EffGetCoinClamWidget"},
                                         Cover{"APurchasesClaim", "show Popup/EffShopClamWidget",
                                               "opened over EffShopClamWidget"},
                                         Cover{"APaidLevel", "start", "opened in a level"}),
                         [](const auto& test) { return std::string(test.param.name); });

/// A device reinstalled offline, in the lobby, whose server keeps an account at level 5 with three bombs.
class ReinstalledTest : public AuditedGameTest {
protected:
    void SetUp() override {
        Do("until page LobbyPage");
        Do("level 5");
        Global::UserMgr().AddItem(204, 2, "test", "");
        Global::RequestSyncPost();
        AuditFromLobby();
        Do("net none");
        Do("reinstall");
        auditor->Reinstalled();
        Do("until page LobbyPage");
        Do("frames 60");
    }
};

TEST_F(ReinstalledTest, TheDeviceMayTakeTheAccountWhole) {
    EXPECT_EQ(State()["level"], 1);
    EXPECT_EQ(TakeAccount(true), std::nullopt);
    EXPECT_EQ(State()["level"], 5);
    EXPECT_EQ(State()["items"]["204"], 3);
    EXPECT_EQ(auditor->tally["accounts taken whole"], 1);
}

TEST_F(ReinstalledTest, ButNeverItsRowBesideTheBeginnersItems) {
    EXPECT_TRUE(Contains(TakeAccount(false), "without taking the account whole"));
}

TEST_F(ReinstalledTest, NoRecordOfTheServerMayThenHoldLessThanTheAccountDid) {
    ASSERT_EQ(TakeAccount(true), std::nullopt);
    Do("net lan");
    Do("frames 60");
    ASSERT_FALSE(Global::UserMgr().ProtocolToken.empty());
    Push(1, 800);
    EXPECT_TRUE(Contains(NextFrame(), "after a reinstall the server has taken"));
}

TEST_F(ReinstalledTest, ButNeitherWhileALevelRuns) {
    Do("start");
    EXPECT_TRUE(Contains(TakeAccount(), "while a level ran or waited to start"));
}

TEST_F(ReinstalledTest, NorWhileItsStartPopupWaits) {
    Global::WidgetMgr().ShowGameStartPopup(1);
    Do("frames 1");
    EXPECT_TRUE(Contains(TakeAccount(), "while a level ran or waited to start"));
}

/// A first install, offline, whose server holds an account at level 2 with 826 jewels, as when the device
/// pushed before it knew the account's id.
class FirstInstallTest : public AuditedGameTest {
protected:
    /// The audit begins in the lobby, with `level` as the player's on disk.
    void StartAt(int level) {
        {
            Platform::Preferences server(data.Path(), "standin-server");
            const Json me = {{"id", 1},
                             {"level", 2},
                             {"jewel", 826},
                             {"sum_price", 0},
                             {"created", "2026-03-05T11:00:00Z"},
                             {"updated", "2026-03-05T11:30:00Z"}};
            server.SetString("record", Json{{"me", me}, {"userItems", Json::array()}}.dump());
            server.Save();
            server.Flush();
        }
        options.game.offline = true;
        Do("until page LobbyPage");
        if (level > 1) Do("level " + std::to_string(level));
        AuditFromLobby();
    }
};

TEST_F(FirstInstallTest, TakesTheAccountOnlyIfItLosesNothing) {
    StartAt(1);
    EXPECT_EQ(TakeAccount(), std::nullopt);
    EXPECT_EQ(auditor->tally["accounts taken whole"], 1);
}

TEST_F(FirstInstallTest, NeverForALevelThatItWon) {
    StartAt(3);
    EXPECT_TRUE(Contains(TakeAccount(), "less than it last committed"));
}

/// The store never reports a purchase here: the test plays the part of the game that grants it and of the
/// store that hears that it is finished.
class PurchaseAuditTest : public AuditedGameTest {
protected:
    static constexpr const char* Product = "tolva.jewels.200";
    static constexpr const char* Transaction = "2026-03-05T12:00:00Z-1";

    static const IAPGoods& Offer() {
        const auto& tables = Global::GameDataMgr();
        return *tables.FindRow<IAPGoods>(
            [&](const IAPGoods& row) { return tables.GetIAPProductOrNull(row.iapId).productId == Product; });
    }
    /// What the store tells of the purchase.
    static void Tell(const char* action) {
        Platform::Runtime::Get<Platform::SdkJournal>().Record(
            {{"type", "store"}, {"action", action}, {"product", Product}, {"transaction", Transaction}});
    }
    /// The fault that a reinstall shows at once; none when it passes.
    std::optional<std::string> Reinstall() {
        Do("reinstall");
        try {
            auditor->Reinstalled();
            return std::nullopt;
        } catch (const Abuse::Fault& fault) {
            return fault.what();
        }
    }
};

TEST_F(PurchaseAuditTest, AFinishedPurchaseMustReachTheServerBeforeAReinstall) {
    for (const bool isRefused : {false, true}) {
        SCOPED_TRACE(isRefused ? "its push refused" : "its push taken");
        AuditFromLobby();
        if (isRefused) Do("server expire");
        Tell("paid");
        Global::UserMgr().BuyInAppItem(Offer());
        Global::RequestSyncPost();
        ASSERT_EQ(NextFrame(), std::nullopt);
        // As a game that tells the store too soon would.
        Tell("finished");
        ASSERT_EQ(NextFrame(60), std::nullopt);
        const std::optional<std::string> fault = Reinstall();
        if (isRefused) {
            EXPECT_TRUE(Contains(fault,
                                 "reinstalled while the server's record lacked the goods of the purchase "
                                 "of tolva.jewels.200"));
        } else {
            EXPECT_EQ(fault, std::nullopt);
        }
    }
}

/// An account at level 5 whose device has paid for a pack whose goods went with the reinstall that
/// followed; the device plays offline as a beginner.
class PaidBeforeReinstallTest : public PurchaseAuditTest {
protected:
    void SetUp() override {
        Do("until page LobbyPage");
        Do("level 5");
        AuditFromLobby();
        Tell("paid");
        Global::UserMgr().BuyInAppItem(Offer());
        ASSERT_EQ(NextFrame(), std::nullopt);
        Do("net none");
        Do("reinstall");
        auditor->Reinstalled();
        Do("until page LobbyPage");
        ASSERT_EQ(NextFrame(60), std::nullopt);
    }

    /// Grants the purchase, then finishes it with the store.
    std::optional<std::string> GrantAndFinish() {
        Global::UserMgr().BuyInAppItem(Offer());
        if (auto fault = NextFrame()) return fault;
        Tell("finished");
        return NextFrame();
    }
};

TEST_F(PaidBeforeReinstallTest, AFinishedPurchaseIsNeverGivenUpForTheAccount) {
    ASSERT_EQ(GrantAndFinish(), std::nullopt);
    EXPECT_TRUE(Contains(TakeAccount(), "which lacks the goods of the purchase of tolva.jewels.200"));
}

TEST_F(PaidBeforeReinstallTest, ItIsGrantedOnTheAccount) {
    ASSERT_EQ(TakeAccount(), std::nullopt);
    EXPECT_EQ(GrantAndFinish(), std::nullopt);
    EXPECT_EQ(auditor->tally["purchases granted again after a reinstall"], 1);
}

TEST_F(PaidBeforeReinstallTest, GrantedInTheFrameOfTheAccountItIsHeldAtTheNextStart) {
    ASSERT_EQ(TakeAccount(true, [] { Global::UserMgr().BuyInAppItem(Offer()); }), std::nullopt);
    ASSERT_EQ(auditor->tally["purchases granted again after a reinstall"], 1);
    // The store reports it again, and the game, whose disk holds its goods, grants nothing.
    Do("restart");
    auditor->Restarted();
    Do("until page LobbyPage");
    constexpr int Second = 60;
    EXPECT_EQ(NextFrame(20 * Second), std::nullopt);
}

TEST_F(PaidBeforeReinstallTest, WhichItWaitsForUntilItKnowsItOnDisk) {
    constexpr int Second = 60;
    EXPECT_EQ(NextFrame(60 * Second), std::nullopt);
    ASSERT_EQ(TakeAccount(), std::nullopt);
    EXPECT_EQ(NextFrame(14 * Second), std::nullopt);
    EXPECT_TRUE(Contains(NextFrame(2 * Second), "which the game has not granted"));
}

TEST_F(AuditedGameTest, AnItemIsUsedOnTheBoardOnlyFromWhatThePlayerHolds) {
    Do("until page LobbyPage");
    Global::UserMgr().UseUserItem(static_cast<int>(eItemsType::SINGLEHAMMER));
    AuditFromLobby();
    Do("start");
    // As an item bar that still shows a count that the record no longer holds.
    GameState::Instance().SetCurrentItem(eItemsType::SINGLEHAMMER);
    EXPECT_TRUE(Contains(FaultOf("tap 4 4"), "item 205 is used on the board, though the player holds none"));
}

TEST_F(AuditedGameTest, AHeldItemIsSpentThere) {
    AuditFromLobby();
    Do("start");
    Do("press IngameWidget Hammer/Item");
    EXPECT_EQ(FaultOf("tap 4 4"), std::nullopt);
    EXPECT_EQ(FaultOf("settle"), std::nullopt);
    EXPECT_EQ(auditor->tally["items used on the board"], 1);
}

TEST_F(AuditedGameTest, AnItemBoughtInALevelMayReachTheBarUnderItsPopupOpenedAgain) {
    Do("until page LobbyPage");
    Global::UserMgr().UseUserItem(static_cast<int>(eItemsType::SINGLEHAMMER));
    AuditFromLobby();
    Do("start");
    // The popup that sold it closes before the push's answer; another opens, and stays.
    Do("server hold 120");
    Do("press IngameWidget Hammer/Plus");
    Do("press BoosterBuyPopupWidget Buy");
    Do("press BoosterBuyPopupWidget Close");
    Do("press IngameWidget Hammer/Plus");
    Do("server hold 0");
    EXPECT_EQ(NextFrame(45 * 60), std::nullopt);
    EXPECT_TRUE(game->IsShowing("BoosterBuyPopupWidget"));
    EXPECT_GT(State()["items"]["205"], 0);
}

TEST_F(ReinstalledTest, TheJewelViewShowsTheAccountTaken) {
    ASSERT_EQ(TakeAccount(true), std::nullopt);
    // The story of the beginner's first stage stands in front of the lobby's jewel view for a while.
    EXPECT_EQ(NextFrame(400), std::nullopt);
    ASSERT_EQ(State()["shown"]["jewels"], State()["jewels"]);
    // As a view that the game tells of another balance than the record's.
    for (JewelView* view : Platform::TheScene().Root().GetComponentsInChildren<JewelView>())
        view->UpdateValue(123);
    const auto fault = NextFrame(300);
    EXPECT_TRUE(Contains(fault, "the jewel view at rest has shown 123 jewels")) << fault.value_or("none");
}

/// A new player's first launch, judged from before its first frame on.
class FirstLaunchTest : public AuditedGameTest {
protected:
    void SetUp() override {
        Launch();
        auditor.emplace(*game);
        game->afterFrame = [this] { auditor->AfterFrame(); };
    }
};

TEST_F(FirstLaunchTest, TheIdOfTheAccountThatItsLoginMadeReachesTheDiskAtOnce) {
    // The title's login is read while the saves fail; the id waits in memory for the next commit.
    Do("disk fail");
    auditor->SetSavesFail(true);
    Do("until page LobbyPage");
    ASSERT_TRUE(Global::UserMgr().TryGetUserID());
    Do("disk work");
    auditor->SetSavesFail(false);
    EXPECT_EQ(NextFrame(60), std::nullopt);
    TakeErrors("cannot save");
}

TEST_F(FirstLaunchTest, AndNeverWaitsForAPush) {
    Do("disk fail");
    auditor->SetSavesFail(true);
    Do("until page LobbyPage");
    // As a game that stores the id only when a push waits.
    Global::UserMgr().UpdateSyncUserID({});
    Global::UserMgr().SaveAccount();
    Do("disk work");
    auditor->SetSavesFail(false);
    EXPECT_TRUE(Contains(NextFrame(60), "the commit of that frame has not put its id on disk"));
    TakeErrors("cannot save");
}

TEST_F(AuditedGameTest, DeviceAndServerComeToAgree) {
    AuditFromLobby();
    constexpr int Patience = static_cast<int>(Abuse::AgreementWatch::Patience * 60);
    EXPECT_EQ(NextFrame(Patience + 60), std::nullopt);
    // The server takes another record, which the device never hears of.
    Push(7, 4321);
    EXPECT_EQ(NextFrame(Patience - 60), std::nullopt);
    EXPECT_TRUE(Contains(NextFrame(120), "device and server have stayed apart"));
}

} // namespace
} // namespace Tolva::Testing
