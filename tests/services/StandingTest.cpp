// What an install knows of its account on the server, and when: a first install from its first login, a
// reinstall once it has taken the account whole. Until then nothing it holds may reach the server or be
// paid for, and once it knows, nothing it plays may be lost to the server's copy.

#include <functional>

#include "data/user/UserManager.h"
#include "framework/Global.h"
#include "framework/widget/WidgetManager.h"
#include "services/OnlineTest.h"
#include "services/net/NetManager.h"

namespace Tolva::Testing {
namespace {

using StandingTest = OnlineTest;

/// The server holds what the device does: its level, its jewels and the count of each item it lists.
bool Agree(const Json& device, const Json& server) {
    bool same = device["level"] == server["level"] && device["jewels"] == server["jewels"];
    for (const auto& [item, count] : server["items"].items()) same = same && device["items"][item] == count;
    return same;
}

/// Asks the shop for its first pack; true when the store's confirmation came, false for the notice of a
/// lost connection. Either is closed again.
bool ShopSells(Drive::Driver& game) {
    game.Press("LobbyWidget", "Jewels/Add");
    game.Press("CoinShopPopupWidget", "Package/Buy");
    const bool sells = !game.IsShowing("ConnectionLostPopupWidget");
    game.Press(sells ? "StorePurchase" : "ConnectionLostPopupWidget", sells ? "Cancel" : "OK");
    game.Frames(2);
    game.Back();
    game.Frames(2);
    return sells;
}

struct FirstPull {
    const char* name;
    WireReply reply;
};

class AFirstInstall : public StandingTest, public testing::WithParamInterface<FirstPull> {};

// A new player whose first pull fails plays on, online and offline, and starts again: the account that the
// first login made is the install's, so nothing it played gives way to the server's older copy of it.
TEST_P(AFirstInstall, KnowsItsAccountFromItsFirstLoginHoweverItsFirstPullEnds) {
    UseServer();
    server.faults[PullRoute] = GetParam().reply;
    RestartToLobby();
    EXPECT_EQ(Account()["_userID"], 42) << "the login's commit holds the id of the account it made";
    EXPECT_TRUE(ShopSells(*game));
    server.faults.clear();

    PlayAndPush();
    EXPECT_EQ(ServerProgress(), Progress());
    Do("net none");
    PlayAndPush();
    const Json played = Progress();
    EXPECT_EQ(played["level"], 3);

    options.game.offline = false;
    RestartToLobby();
    EXPECT_EQ(Progress(), played) << "nothing played on this install gives way";
    EXPECT_EQ(ServerProgress(), played);
    EXPECT_EQ(Account()["needSyncPost"], 0);
}

INSTANTIATE_TEST_SUITE_P(Standing, AFirstInstall,
                         testing::Values(FirstPull{"TimedOut", WireReply::Silence()},
                                         FirstPull{"Failed", WireReply::Http(500, "{}")}),
                         [](const testing::TestParamInfo<FirstPull>& info) { return info.param.name; });

// A pack paid for while the disk was full never reached it, so the store still holds the purchase when the
// game is reinstalled. The new install starts offline: the purchase waits until the account is taken,
// and then lands on it, not on the beginner's record that gives way.
TEST_F(StandingTest, APurchasePaidBeforeAReinstallReachesTheAccount) {
    UseServer();
    server.Remember(10, 1226, {{{"item_id", 204}, {"cnt", 4}}});
    RestartToLobby();
    ASSERT_EQ(Progress()["jewels"], 1226);
    const Json account = Progress();

    FailSaves();
    game->Press("LobbyWidget", "Jewels/Add");
    game->Press("CoinShopPopupWidget", "Package/Buy");
    game->Press("StorePurchase", "Buy");
    game->Frames(10);
    const Json paid = Progress();
    ASSERT_GT(paid["jewels"], 1226) << "the pack was granted";
    EXPECT_TRUE(Agree(account, ServerProgress())) << "nothing leaves before the disk holds it";

    Do("net none");
    Do("reinstall");
    FreeSaves();
    TakeErrors("cannot save");
    game->UntilPage("LobbyPage");
    game->Frames(30 * 60);
    EXPECT_EQ(Progress()["jewels"], 800) << "a beginner's record that gives way gets nothing";
    options.game.offline = true;
    Restart();
    game->UntilPage("LobbyPage");
    game->Frames(60);
    EXPECT_EQ(Progress()["jewels"], 800) << "the purchase waits across a start too";

    Do("net lan");
    game->Until([&] { return Progress() == paid; }, "the pack on the account");
    Drain();
    EXPECT_EQ(ServerProgress(), paid);
    // Finished with the store at last: a start reports nothing again.
    Restart();
    game->UntilPage("LobbyPage");
    game->Frames(60);
    Drain();
    EXPECT_EQ(Progress(), paid);
    EXPECT_EQ(ServerProgress(), paid);
}

struct FailedLogin {
    const char* name;
    /// Until the lobby: the title's login fails, and the device plays on without a token.
    std::function<void(class AFailedLogin&)> firstSteps;
};

class AFailedLogin : public StandingTest, public testing::WithParamInterface<FailedLogin> {
public:
    using GameTest::Do;
    using OnlineTest::PlayAndPush;
    using OnlineTest::RestartToLobby;
    using OnlineTest::server;

    int Logins() {
        int logins = 0;
        for (const std::string& route : server.TakeRoutes()) logins += route == LoginRoute ? 1 : 0;
        return logins;
    }
};

// A login that fails while the network stays is asked again, 10 s after the failure, then 20 s and 40 s
// after the next ones; once one is answered, it does what the login made when the connection returns
// does, and what the device holds reaches the server.
TEST_P(AFailedLogin, IsAskedAgainWithABackOffAndThenSyncs) {
    UseServer();
    server.Remember(9, 4000, {{{"item_id", 204}, {"cnt", 4}}});
    GetParam().firstSteps(*this);
    ASSERT_EQ(game->Page(), "LobbyPage");
    PlayAndPush();
    server.TakeRoutes();

    game->Frames(100 * 60);
    EXPECT_EQ(Logins(), 3) << "asked again 10, 30 and 70 s after the title's";
    server.faults.clear();
    game->Frames(90 * 60);
    Drain();
    EXPECT_EQ(Logins(), 1);
    EXPECT_TRUE(Agree(Progress(), ServerProgress())) << Progress() << ServerProgress();
    EXPECT_EQ(Account()["needSyncPost"], 0);
}

INSTANTIATE_TEST_SUITE_P(Standing, AFailedLogin,
                         testing::Values(FailedLogin{"OfADeviceThatKnowsItsAccount",
                                                     [](AFailedLogin& test) {
                                                         test.RestartToLobby();
                                                         test.server.faults[LoginRoute] =
                                                             WireReply::Silence();
                                                         test.RestartToLobby();
                                                     }},
                                         FailedLogin{"OfAReinstall",
                                                     [](AFailedLogin& test) {
                                                         test.server.faults[LoginRoute] =
                                                             WireReply::Http(500, "{}");
                                                         test.RestartToLobby();
                                                     }}),
                         [](const testing::TestParamInfo<FailedLogin>& info) { return info.param.name; });

// A reinstall's pull is owed while a level starts and plays: the pull is neither sent from the level's start
// popup nor taken when its answer comes after Play, and the account comes once the level is over.
TEST_F(StandingTest, APullNeverChangesALevelAsItPlays) {
    UseServer();
    server.Remember(9, 4000, {{{"item_id", 204}, {"cnt", 0}}, {{"item_id", 205}, {"cnt", 3}}});
    server.faults[PullRoute] = WireReply::Http(500, "{}");
    RestartToLobby();
    const Json beginner = Progress();
    ASSERT_EQ(beginner["level"], 1);
    server.faults.clear();
    server.TakeRoutes();

    // The retry falls due while the start popup waits for Play.
    Global::WidgetMgr().ShowGameStartPopup(1);
    game->Frames(30 * 60);
    EXPECT_EQ(server.TakeRoutes(), Texts{}) << "nothing is pulled for a level about to start";
    EXPECT_EQ(Progress(), beginner);

    // The pull leaves once the popup has closed; its answer, held until Play has paid for the level, is
    // not taken.
    game->Press("GameStartPopupWidget", "Close");
    isServing = false;
    ServeOnlyWhenAsked();
    game->Until([] { return Global::NetMgr().IsBusy(); }, "the pull", 30);
    Global::WidgetMgr().ShowGameStartPopup(1);
    game->Frames(30);
    game->Press("GameStartPopupWidget", "Play");
    game->Frames(2);
    isServing = true;
    Drain();
    EXPECT_EQ(server.TakeRoutes(), Texts{PullRoute});
    Do("start");
    EXPECT_EQ(Progress()["items"], beginner["items"]) << "the level plays with the counts it started with";
    EXPECT_EQ(Progress()["level"], 1);

    // Once the level is over the pull is asked again, and the account comes.
    game->Press("IngameWidget", "Settings");
    game->Press("IngameWidget", "Quit");
    game->Press("GiveupPopupWidget", "Quit");
    game->UntilPage("LobbyPage");
    game->Until([] { return Global::UserMgr().GetLevel() == 9; }, "the account once the level is over");
    EXPECT_EQ(Progress()["items"]["204"], 0);
    EXPECT_EQ(Progress()["items"]["205"], 3);
}

} // namespace
} // namespace Tolva::Testing
