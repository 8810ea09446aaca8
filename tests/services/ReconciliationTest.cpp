// Which record holds after a login, and how a pull that the login leaves owed is asked again.

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "data/user/UserManager.h"
#include "framework/Global.h"
#include "platform/core/Clock.h"
#include "platform/net/HttpClient.h"
#include "services/OnlineTest.h"
#include "services/net/NetManager.h"

namespace Tolva::Testing {
namespace {

class ReconciliationTest : public OnlineTest {
public:
    ReconciliationTest() { UseServer(); }

    using GameTest::Do;
    using GameTest::options;
    using OnlineTest::Progress;
    using OnlineTest::RestartToLobby;
    using OnlineTest::server;
    using OnlineTest::ServerProgress;

    using OnlineTest::PlayAndPush;
    using OnlineTest::Pushes;
};

struct LoginCase {
    const char* name;
    /// Leaves the device and the server as they stand before the login; the game is not running.
    std::function<void(ReconciliationTest&)> before;
    Texts routes;
    /// Whose record both hold once the title's sync is over.
    bool isServers = true;
};

class ALogin : public ReconciliationTest, public testing::WithParamInterface<LoginCase> {};

TEST_P(ALogin, DecidesWhichRecordHoldsAndBothEndAlike) {
    GetParam().before(*this);
    const Json device = game ? Progress() : Json();
    const Json held = ServerProgress();
    Quit();
    server.TakeRoutes();
    options.game.offline = false;
    RestartToLobby();

    EXPECT_EQ(server.TakeRoutes(), GetParam().routes);
    const Json expected = GetParam().isServers ? held : device;
    EXPECT_EQ(Progress()["level"], expected["level"]);
    EXPECT_EQ(Progress()["jewels"], expected["jewels"]);
    EXPECT_EQ(ServerProgress()["level"], expected["level"]);
    EXPECT_EQ(ServerProgress()["jewels"], expected["jewels"]);
    EXPECT_EQ(Account()["_userID"], 42);
    EXPECT_EQ(Account()["needSyncPost"], 0);
}

const Json OtherDevicesItems = {{{"item_id", 204}, {"cnt", 4}}};

INSTANTIATE_TEST_SUITE_P(Sync, ALogin,
                         testing::Values(LoginCase{"ThatMakesTheAccountWithNothingPending",
                                                   [](ReconciliationTest& /*test*/) {},
                                                   Texts{LoginRoute, PullRoute}},
                                         LoginCase{"ThatMakesTheAccountWithChangesPending",
                                                   [](ReconciliationTest& test) {
                                                       test.options.game.offline = true;
                                                       test.RestartToLobby();
                                                       test.PlayAndPush();
                                                   },
                                                   Texts{LoginRoute, PushRoute}, false},
                                         LoginCase{"ThatFindsAnAccountTheDeviceDoesNotKnow",
                                                   [](ReconciliationTest& test) {
                                                       test.options.game.offline = true;
                                                       test.RestartToLobby();
                                                       test.PlayAndPush();
                                                       test.server.Remember(9, 4000, OtherDevicesItems);
                                                   },
                                                   Texts{LoginRoute, PullRoute}},
                                         LoginCase{"ThatBothKnowWithNothingPending",
                                                   [](ReconciliationTest& test) {
                                                       test.RestartToLobby();
                                                       test.PlayAndPush();
                                                       test.server.Remember(9, 4000, OtherDevicesItems);
                                                   },
                                                   Texts{LoginRoute, PullRoute}},
                                         LoginCase{"ThatBothKnowWithChangesPending",
                                                   [](ReconciliationTest& test) {
                                                       test.RestartToLobby();
                                                       test.server.Remember(9, 4000, OtherDevicesItems);
                                                       test.options.game.offline = true;
                                                       test.RestartToLobby();
                                                       test.PlayAndPush();
                                                   },
                                                   Texts{LoginRoute, PushRoute}, false}),
                         [](const testing::TestParamInfo<LoginCase>& info) { return info.param.name; });

struct UnsoundRow {
    const char* name;
    const std::string* route;
    /// The row that it brings, in place of the server's.
    Json me;
    Json userItems = Json::array();
    /// The device has played offline since its last push, so that what follows the login is a push.
    bool isPending = false;
};

class ARowThatIsNotTheAccounts : public ReconciliationTest, public testing::WithParamInterface<UnsoundRow> {};

// A device that knows its account (42) meets a row of another account, or of none, with items: nothing of
// it is taken, the device goes on pushing as 42, and the request is asked again as after a failure.
TEST_P(ARowThatIsNotTheAccounts, IsNotTakenAndIsAskedAgain) {
    RestartToLobby();
    PlayAndPush();
    if (GetParam().isPending) {
        Do("net none");
        PlayAndPush();
    }
    const Json played = Progress();
    // A login's token is the one that the server takes, so that only the row is wrong.
    Json reply = GetParam().route == &LoginRoute ? Json{{"token", server.token}, {"setting", Json::object()}}
                                                 : Json{{"userItems", GetParam().userItems}};
    reply["me"] = GetParam().me;
    server.faults[*GetParam().route] = WireReply::Http(200, reply.dump());
    RestartToLobby();

    EXPECT_EQ(Progress(), played);
    EXPECT_EQ(Account()["_userID"], 42);
    server.faults.clear();
    server.TakeRoutes();
    game->Frames(11 * 60);
    Drain();
    const Texts routes = server.TakeRoutes();
    EXPECT_NE(std::ranges::find(routes, *GetParam().route), routes.end()) << "asked again 10 s later";
    for (const Json& push : Pushes()) EXPECT_EQ(push["userId"], 42) << push;
    PlayAndPush();
    EXPECT_EQ(Pushes().back()["userId"], 42);
    EXPECT_EQ(Pushes().back()["me"]["id"], 42);
    EXPECT_EQ(ServerProgress(), Progress());
}

/// A user row as the server writes it.
Json Row(int id, int level, int jewels, const char* created, const char* updated) {
    return {{"id", id},       {"level", level},     {"jewel", jewels},
            {"sum_price", 0}, {"created", created}, {"updated", updated}};
}

INSTANTIATE_TEST_SUITE_P(Sync, ARowThatIsNotTheAccounts,
                         testing::Values(UnsoundRow{"AtALoginThatMakesAnother", &LoginRoute,
                                                    Row(43, 1, 800, "day 3", "day 3"), Json::array(), true},
                                         UnsoundRow{"AtAPullOfAnother", &PullRoute,
                                                    Row(43, 9, 4000, "day 1", "day 3"), OtherDevicesItems},
                                         UnsoundRow{"AtAPullOfNoneWithItems", &PullRoute,
                                                    Row(0, 9, 4000, "day 1", "day 3"), OtherDevicesItems}),
                         [](const testing::TestParamInfo<UnsoundRow>& info) { return info.param.name; });

TEST_F(ReconciliationTest, AnOwedPullBacksOffStartsOverWhenTheConnectionReturnsAndNeverHoldsUpAPush) {
    // The server in the game's own process, which can hold every answer past the time-out.
    options.game.serverUrl.clear();
    RestartToLobby();
    PlayAndPush();
    Restart();
    game->Until([] { return !Global::UserMgr().ProtocolToken.empty(); }, "the login");
    Do("server hold 400");
    // When each pull and each push ends; the held ones end by timing out, five seconds after they left.
    std::vector<double> pulls;
    std::vector<int> pushes;
    Platform::Runtime::Get<Platform::HttpClient>().Completed.Connect(
        *this, [&](const Platform::HttpTransfer& transfer) {
            if (transfer.request.method == Platform::HttpMethod::Get) {
                pulls.push_back(Platform::TheClock().Time());
            } else if (transfer.request.Target() == "/sync") {
                pushes.push_back(transfer.response.status);
            }
        });
    game->Frames(600 * 60);

    const auto gaps = [&pulls] {
        std::vector<long> seconds;
        for (size_t i = 1; i < pulls.size(); ++i) seconds.push_back(std::lround(pulls[i] - pulls[i - 1]));
        return seconds;
    };
    // Each gap is the wait, 10 s doubling up to three minutes, and the time-out of the next pull.
    EXPECT_EQ(gaps(), (std::vector<long>{15, 25, 45, 85, 165, 185})) << "in ten minutes";

    pulls.clear();
    Do("net none");
    game->Frames();
    Do("net lan");
    game->Frames(30 * 60);
    EXPECT_EQ(gaps(), std::vector<long>{15}) << "the wait has started over";

    // A change made meanwhile is pushed at once, as it stands, and the owed pull is dropped.
    Do("server hold 0");
    pulls.clear();
    PlayAndPush();
    EXPECT_EQ(pushes, std::vector{200});
    game->Frames(60 * 60);
    EXPECT_TRUE(pulls.empty());
}

} // namespace
} // namespace Tolva::Testing
