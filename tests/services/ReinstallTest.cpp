// A player who has played for a while installs the game again, or on a new phone: the device starts as a
// beginner while the server keeps the account. Whatever the device does first, the account survives.

#include <filesystem>
#include <functional>

#include "data/user/UserManager.h"
#include "framework/Global.h"
#include "platform/net/HttpClient.h"
#include "services/OnlineTest.h"
#include "services/net/NetManager.h"

namespace Tolva::Testing {
namespace {

struct ReinstallCase {
    const char* name;
    /// Runs from the first start of the new install until the lobby: the device meets the account there,
    /// or not yet, and plays a little as a beginner while the account is out of reach.
    std::function<void(class AReinstall&)> firstSteps;
};

class AReinstall : public OnlineTest, public testing::WithParamInterface<ReinstallCase> {
public:
    // The cases' steps play the game as the test does.
    using GameTest::Do;
    using GameTest::game;
    using GameTest::Kill;
    using GameTest::options;
    using OnlineTest::Drain;
    using OnlineTest::isServing;
    using OnlineTest::server;

    AReinstall() {
        UseServer();
        server.Remember(9, 4000, {{{"item_id", 204}, {"cnt", 4}}, {{"item_id", 205}, {"cnt", 3}}});
        account = ServerProgress();
    }

    /// Every frame: the server serves, and every push that reaches it is held against the account.
    void ServeAndWatch() {
        game->afterFrame = [this] { Serve(); };
    }
    void Serve() {
        if (isServing) server.Serve();
        const Json held = ServerProgress();
        bool isLess = held["level"] < account["level"] || held["jewels"] < account["jewels"];
        for (const auto& [item, count] : account["items"].items())
            isLess = isLess || !held["items"].contains(item) || held["items"][item] < count;
        lessThanTheAccount = lessThanTheAccount || isLess;
    }
    void Start() {
        Restart();
        ServeAndWatch();
    }
    /// Plays as a beginner would, and pushes it: among others it buys a booster that the account does not
    /// list.
    void PlayAsABeginner() {
        Global::UserMgr().AddItem(101, 2, "buyBooster", "");
        PlayAndPush();
    }

    /// The device holds the account: its level, its jewels and the counts of the items that it lists, and
    /// a new player's one of each item that it does not.
    bool HoldsTheAccount() {
        const Json held = Progress();
        bool same = held["level"] == account["level"] && held["jewels"] == account["jewels"];
        for (const auto& [item, count] : held["items"].items())
            same = same && count == account["items"].value(item, Json(1));
        return same;
    }

    Json account;
    bool lessThanTheAccount = false;
};

TEST_P(AReinstall, TakesTheServersAccountWholeAndNeverPushesABeginnerOverIt) {
    GetParam().firstSteps(*this);
    ASSERT_EQ(game->Page(), "LobbyPage");
    EXPECT_FALSE(lessThanTheAccount) << "the beginner's state reached the server: " << ServerProgress();
    EXPECT_EQ(Account()["_userID"], 0) << "nothing says that the device knows the account";
    // Nothing is sold for money before the account is taken: it would give way to it.
    game->Press("LobbyWidget", "Jewels/Add");
    game->Press("CoinShopPopupWidget", "Package/Buy");
    EXPECT_TRUE(game->IsShowing("ConnectionLostPopupWidget"));
    game->Press("ConnectionLostPopupWidget", "OK");
    game->Back();

    // Once the server answers, the pull asked again takes the account whole.
    server.faults.clear();
    Do("net lan");
    game->Frames(200 * 60);
    Drain();
    EXPECT_TRUE(HoldsTheAccount()) << Progress();
    EXPECT_EQ(Account()["needSyncPost"], 0);
    EXPECT_TRUE(Account()["jewelLogDatas"].empty() && Account()["itemLogDatas"].empty());
    EXPECT_FALSE(lessThanTheAccount) << ServerProgress();

    // From now on the device plays on from the account.
    PlayAsABeginner();
    EXPECT_EQ(ServerProgress()["level"], 10);
    EXPECT_EQ(ServerProgress()["jewels"], 4050);
    EXPECT_EQ(ServerProgress()["items"]["205"], 4);
    EXPECT_EQ(ServerProgress(), Progress());
}

INSTANTIATE_TEST_SUITE_P(
    Reinstall, AReinstall,
    testing::Values(ReinstallCase{"WhoseTitlePullFails",
                                  [](AReinstall& test) {
                                      test.server.faults[PullRoute] = WireReply::Http(500, "{}");
                                      test.Start();
                                      test.game->UntilPage("LobbyPage");
                                      test.PlayAsABeginner();
                                  }},
                    ReinstallCase{"WhoseTitlePullTimesOut",
                                  [](AReinstall& test) {
                                      test.server.faults[PullRoute] = WireReply::Silence();
                                      test.Start();
                                      test.game->UntilPage("LobbyPage");
                                      test.PlayAsABeginner();
                                  }},
                    ReinstallCase{"KilledBetweenItsLoginAndItsPull",
                                  [](AReinstall& test) {
                                      test.server.faults[PullRoute] = WireReply::Silence();
                                      test.Start();
                                      test.game->Until(
                                          [] { return !Global::UserMgr().ProtocolToken.empty(); },
                                          "the login");
                                      test.game->Frames(10);
                                      test.Kill();
                                      test.server.faults[PullRoute] = WireReply::Http(500, "{}");
                                      test.Start();
                                      test.game->UntilPage("LobbyPage");
                                      test.PlayAsABeginner();
                                  }},
                    ReinstallCase{"ThatPlaysBeforeItsFirstLogin",
                                  [](AReinstall& test) {
                                      test.options.game.offline = true;
                                      test.Start();
                                      test.game->UntilPage("LobbyPage");
                                      test.PlayAsABeginner();
                                      // The connection comes and goes: the login finds the account, its pull
                                      // fails.
                                      test.server.faults[PullRoute] = WireReply::Http(500, "{}");
                                      test.Do("net lan");
                                      test.Drain();
                                      test.PlayAsABeginner();
                                  }},
                    // A push asked for while the login is on its way waits behind it, and must not leave once
                    // the login has found the account.
                    ReinstallCase{"WhosePushWaitsBehindItsLogin",
                                  [](AReinstall& test) {
                                      test.options.game.offline = true;
                                      test.Start();
                                      test.game->UntilPage("LobbyPage");
                                      test.PlayAsABeginner();
                                      test.isServing = false;
                                      test.Do("net lan");
                                      test.game->Frames(2);
                                      Global::RequestSyncPost();
                                      test.game->Frames(2);
                                      test.server.faults[PullRoute] = WireReply::Http(500, "{}");
                                      test.isServing = true;
                                      test.Drain();
                                  }},
                    ReinstallCase{"ThatPlaysOfflineAndStartsAgainOnline",
                                  [](AReinstall& test) {
                                      test.options.game.offline = true;
                                      test.Start();
                                      test.game->UntilPage("LobbyPage");
                                      test.PlayAsABeginner();
                                      test.options.game.offline = false;
                                      test.server.faults[PullRoute] = WireReply::Drop();
                                      test.Start();
                                      test.game->UntilPage("LobbyPage");
                                      test.Drain();
                                  }}),
    [](const testing::TestParamInfo<ReinstallCase>& info) { return info.param.name; });

// A push asked for as the account's pull goes out waits in the client's queue behind it, with the
// beginner's state; once the pull has taken the account, that push must not leave.
TEST_F(OnlineTest, APushBuiltBeforeAReinstallTakesTheAccountNeverLeavesAfterIt) {
    // The server in the game's own process, whose answers can be held for a number of frames.
    RestartToLobby();
    Do("level 9");
    Quit();
    for (const auto& entry : std::filesystem::directory_iterator(data.Path())) {
        if (entry.path().filename() != "standin-server.json") std::filesystem::remove_all(entry.path());
    }
    options.game.offline = true;
    RestartToLobby();
    PlayAndPush();

    std::vector<std::string> sent;
    Platform::Runtime::Get<Platform::HttpClient>().Completed.Connect(
        *this, [&](const Platform::HttpTransfer& transfer) {
            sent.push_back(std::string(Platform::ToString(transfer.request.method)) + " " +
                           std::string(transfer.request.Target()));
        });
    Do("server hold 60");
    Do("net lan");
    game->Until([] { return !Global::UserMgr().ProtocolToken.empty(); }, "the login");
    Global::RequestSyncPost();
    Drain();
    EXPECT_EQ(sent, (Texts{"POST /users/login", "GET /sync?data=me,userItems"}));
    EXPECT_EQ(State()["level"], 9);
    EXPECT_EQ(Account()["needSyncPost"], 0);
}

} // namespace
} // namespace Tolva::Testing
