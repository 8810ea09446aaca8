/*
 * Drives a whole game against a test server and checks that a player's progress survives refused
 * requests, lost connections, restarts and kills. A typical test starts the game to the lobby,
 * changes the account through Earn, lets the resulting push travel, and then compares three views:
 * what the game holds, what is saved on disk and what the server has. The fixture's game, server,
 * data folder and options are shared state, so options and faults must be set before the restart
 * or request that should meet them. Answers to requests made with Result gather in one vector. Two
 * parameterised suites at the end cross operations with faults and replay a reconnection in
 * several ways.
 */
#include <filesystem>
#include <functional>
#include <optional>

#include "data/user/UserManager.h"
#include "framework/Global.h"
#include "platform/net/CurlHttpClient.h"
#include "services/OnlineTest.h"
#include "services/net/NetManager.h"

namespace Tolva::Testing {
namespace {

class SyncTest : public OnlineTest {
protected:
    SyncTest() { UseServer(); }

    /// A level, jewels and an item, pushed as every screen does.
    void Earn() {
        // The changes come before the push is asked for, because the tests expect that push to
        // carry them. From a new account one call gives level 2, 850 jewels and three of item 204;
        // a second gives level 3, 900 and five.
        auto& user = Global::UserMgr();
        user.SetLevel(user.GetLevel() + 1);
        // Item 1 is the jewels: adding 50 turns 800 into 850 and leaves an entry in the jewel log,
        // while item 204 on the next line goes to the item log.
        user.AddItem(1, 50, "shopAd", "");
        user.AddItem(204, 2, "inapp", "pack");
        Global::RequestSyncPost(Result());
    }

    // Every answer appends one status, so the vector shows both how many answers came and in which
    // order. The tests see 200 for success, -1 for a request refused without a connection, and 600
    // for a reply that arrived but could not be used. The callback writes to the fixture, which
    // must therefore outlive the request.
    OnNetResultDelegate Result() {
        return {*this, [this](eStatusCode status) { results.push_back(static_cast<int>(status)); }};
    }

    /// Runs until the pushes asked for have left for the client, after the commit that they wait for.
    void Send() {
        // This stops earlier than Drain: the push has left, but its answer may still be
        // outstanding, which is the state that the tests with a push in flight need.
        game->Until([] { return Global::NetMgr().Sync.IsOutboxIdle(); }, "the push to leave");
    }

    // The frame between the two commands lets the game run without a connection before it returns.
    // Without it both changes would fall between the same two frames.
    void Reconnect() {
        Do("net none");
        game->Frames();
        Do("net lan");
        Drain();
    }

    std::vector<int> results;
};

TEST_F(SyncTest, RequestsAreExactOnTheWire) {
    RestartToLobby();
    Earn();
    Drain();

    // Builds the expected head up to and including the blank line. The body is used only for its
    // length: a request without one, such as the pull, must carry no Content-Length line at all.
    const auto head = [&](const std::string& route, const std::string& token, const std::string& body) {
        const std::string length =
            body.empty() ? "" : "Content-Length: " + std::to_string(body.size()) + "\r\n";
        return route + " HTTP/1.1\r\nHost: " + server.Host() +
               "\r\nContent-Type: application/json\r\nAuthorization: Bearer " + token + "\r\n" + length +
               "\r\n";
    };
    const Platform::Device& device = Platform::TheDevice();
    const std::string login = R"({"userId":0,"deviceType":"a","deviceId":")" + device.deviceId +
                              R"(","adId":")" + device.advertisingId + R"(","appVersion":"1.0.0_1000"})";
    // The text is compared byte for byte, so the order of the keys matters too. The item log's cnt
    // is the number held afterwards, 1 + 2 = 3, not the 2 that were added.
    const std::string push =
        R"({"userId":42,"appVersion":"1.0.0_1000",)"
        R"("me":{"id":42,"level":2,"jewel":850,"sum_price":0,"created":"day 1","updated":"day 1"},)"
        R"("userItems":[{"user_id":0,"item_id":101,"cnt":1},{"user_id":0,"item_id":102,"cnt":1},)"
        R"({"user_id":0,"item_id":103,"cnt":1},{"user_id":0,"item_id":201,"cnt":1},)"
        R"({"user_id":0,"item_id":202,"cnt":1},{"user_id":0,"item_id":203,"cnt":1},)"
        R"({"user_id":0,"item_id":204,"cnt":3},{"user_id":0,"item_id":205,"cnt":1}],)"
        R"("jewelLogs":[{"type":"shopAd","summary":"","prev":800,"after":850}],)"
        R"("itemLogs":[{"itemId":204,"type":"inapp","summary":"pack","cnt":3}]})";

    // This must stop the test when it fails, since the lines below index the three requests.
    ASSERT_EQ(server.requests.size(), 3U);
    EXPECT_EQ(server.requests[0].head + server.requests[0].body, head(LoginRoute, "", login) + login);
    EXPECT_EQ(server.requests[1].head + server.requests[1].body, head(PullRoute, "t0ken", ""));
    EXPECT_EQ(server.requests[2].head + server.requests[2].body, head(PushRoute, "t0ken", push) + push);

    const Json account = Account();
    EXPECT_EQ(account["needSyncPost"], 0);
    EXPECT_TRUE(account["jewelLogDatas"].empty() && account["itemLogDatas"].empty());
}

TEST_F(SyncTest, PushesLandInOrderAndOnlyTheNewestClearsThePendingFlag) {
    RestartToLobby();
    Earn();
    Send();
    // The second waits behind the first, which is on its way.
    Earn();
    Send();
    // The flag must stay up while any push is unanswered. It is checked here with two asked for,
    // and again after the first answer, which covers only the older state.
    EXPECT_EQ(Account()["needSyncPost"], 1);

    game->Until([&] { return results.size() == 1; }, "the first answer");
    EXPECT_EQ(Account()["needSyncPost"], 1);
    // Nothing is in flight at this moment, but the second push is still waiting.
    Earn();
    Drain();

    std::vector<int> levels;
    for (const Json& push : Pushes()) levels.push_back(push["me"]["level"]);
    EXPECT_EQ(levels, (std::vector{2, 3, 4}));
    EXPECT_EQ(results, (std::vector{200, 200, 200}));
    EXPECT_EQ(Account()["needSyncPost"], 0);
}

TEST_F(SyncTest, AnAnswerTakesAwayOnlyTheLogEntriesThatItsPushCarried) {
    RestartToLobby();
    // Serving is held back so that both purchases happen before the server has seen either push.
    isServing = false;
    ServeOnlyWhenAsked();
    const auto buyPack = [&](int item) {
        Do("pack " + std::to_string(item));
        game->Press("ItemPackBuyPopupWidget", "Buy");
    };
    // The second pack is bought while the server takes two seconds over the first one's push.
    buyPack(204);
    buyPack(205);
    game->Frames(120);

    isServing = true;
    // Serving is switched off as soon as the first push has arrived, so its answer can reach the
    // game while the second push stays unanswered.
    game->Until([&] { return Pushes().size() == 1; }, "the first push");
    isServing = false;
    // Each purchase left one jewel entry, so falling below two means that the first answer has
    // been applied.
    game->Until([&] { return Account()["jewelLogDatas"].size() < 2; }, "the first answer");
    const Json afterFirstAnswer = Account();
    // What a kill would leave now.
    TempFolder killed;
    std::filesystem::copy(data.Path(), killed.Path(), std::filesystem::copy_options::recursive);

    // The second push is refused, so its entries must stay. Refused pushes are listed by Pushes as
    // well, hence the count of two below.
    server.faults[PushRoute] = WireReply::Http(500, "{}");
    isServing = true;
    Drain();
    ASSERT_EQ(Pushes().size(), 2U);
    const Json first = Pushes()[0];
    const Json both = Pushes()[1];
    ASSERT_EQ(first["jewelLogs"].size(), 1U);
    ASSERT_EQ(both["jewelLogs"].size(), 2U);
    // The second push was put together before the first answer came, so it repeats the first
    // entry. Only its entry at index 1 is still owed to the server.
    ASSERT_EQ(both["jewelLogs"][0], first["jewelLogs"][0]);
    const Json secondJewels = Json::array({both["jewelLogs"][1]});
    const Json secondItems = Json::array({both["itemLogs"][1]});
    EXPECT_EQ(secondItems[0]["itemId"], 205);
    // The same remainder is expected at both moments: after the first answer, and after the
    // refusal, which must neither drop entries nor bring back the delivered one.
    for (const Json& account : {afterFirstAnswer, Account()}) {
        EXPECT_EQ(account["jewelLogDatas"], secondJewels);
        EXPECT_EQ(account["itemLogDatas"], secondItems);
    }
    const auto& user = Global::UserMgr();
    EXPECT_EQ(user.JewelLogDatas.size(), 1U);
    ASSERT_EQ(user.ItemLogDatas.size(), 1U);
    EXPECT_EQ(user.ItemLogDatas[0].itemId, 205);

    // The next push carries the second pack, after a restart too, or a kill before the second answer.
    server.faults.clear();
    for (const bool isKilled : {false, true}) {
        SCOPED_TRACE(isKilled ? "killed" : "quit");
        Quit();
        // The killed round puts back the folder copied after the first answer. The game has since
        // delivered the second pack in the quit round, but this older disk does not know it, so
        // the entries have to be sent again.
        if (isKilled) {
            std::filesystem::remove_all(data.Path());
            std::filesystem::copy(killed.Path(), data.Path(), std::filesystem::copy_options::recursive);
        }
        // Pushes keeps growing across restarts, so the count is taken just before this one to show
        // that exactly one push follows.
        const size_t pushesBefore = Pushes().size();
        RestartToLobby();
        ASSERT_EQ(Pushes().size(), pushesBefore + 1);
        EXPECT_EQ(Pushes().back()["jewelLogs"], secondJewels);
        EXPECT_EQ(Pushes().back()["itemLogs"], secondItems);
        EXPECT_TRUE(Account()["jewelLogDatas"].empty() && Account()["itemLogDatas"].empty());
        EXPECT_EQ(ServerProgress(), Progress());
    }
}

TEST_F(SyncTest, AChangeMadeOfflineWhileAPushIsInFlightStaysPendingUntilTheConnectionReturns) {
    RestartToLobby();
    Earn();
    Send();
    Do("net none");
    game->Frames();
    Earn();
    Drain();
    // The push in flight and the one refused offline may be answered in either order, so the
    // statuses are sorted before comparing.
    std::ranges::sort(results);
    EXPECT_EQ(results, (std::vector{-1, 200}));
    EXPECT_EQ(Account()["needSyncPost"], 1);

    Reconnect();
    EXPECT_EQ(ServerProgress(), Progress());
    EXPECT_EQ(Account()["needSyncPost"], 0);
}

TEST_F(SyncTest, AFirstSessionOfflineIsUploadedUnderTheServersId) {
    options.game.offline = true;
    RestartToLobby();
    Earn();
    const Json earned = Progress();

    server.faults[LoginRoute] = WireReply::Http(500, "{}");
    Reconnect();
    // The connection is back but the login has failed, so this push is answered with -1 and never
    // reaches the server: the login is the only route taken.
    Global::RequestSyncPost(Result());
    Drain();
    EXPECT_EQ(results, (std::vector{-1, -1}));
    EXPECT_EQ(server.TakeRoutes(), Texts{LoginRoute});

    server.faults.clear();
    Reconnect();
    // A push follows the login directly, with no pull between them, because a pull could replace
    // what was earned offline. The uploaded row carries the server's id 42.
    EXPECT_EQ(server.TakeRoutes(), (Texts{LoginRoute, PushRoute}));
    EXPECT_EQ(Json::parse(server.requests.back().body)["me"]["id"], 42);
    EXPECT_EQ(Progress(), earned);
    EXPECT_EQ(ServerProgress(), earned);
}

TEST_F(SyncTest, PulledItemsReachTheDiskWithTheRowThatCameBeforeThem) {
    server.Remember(9, 4000, {{{"item_id", 204}, {"cnt", 9}}});
    Restart();
    // The wait ends in the first frame that shows the pulled items, and the kill follows at once.
    // The offline start can then read only what had reached the disk by that moment, so jewels and
    // items must both be there.
    game->Until([] { return Global::UserMgr().GetItemCount(204) == 9; }, "the pulled items");
    Kill();
    options.game.offline = true;
    RestartToLobby();
    EXPECT_EQ(Progress()["jewels"], 4000);
    EXPECT_EQ(Progress()["items"]["204"], 9);
}

TEST_F(SyncTest, ALoginAfterTheConnectionReturnsBringsTheItemsWithTheRow) {
    RestartToLobby();
    // Another device has played on meanwhile.
    server.Remember(9, 4000, {{{"item_id", 204}, {"cnt", 9}}});
    options.game.offline = true;
    RestartToLobby();
    Reconnect();
    // The first login and pull belong to the online start, the second pair to the reconnection. No
    // push may come between them, or the older record would overwrite the 4000 jewels.
    EXPECT_EQ(server.TakeRoutes(), (Texts{LoginRoute, PullRoute, LoginRoute, PullRoute}));
    EXPECT_EQ(Progress()["jewels"], 4000);
    EXPECT_EQ(Progress()["items"]["204"], 9);
}

TEST_F(SyncTest, RequestsWaitingWhenTheConnectionGoesAreAnsweredAsIfAskedOffline) {
    RestartToLobby();
    isServing = false;
    ServeOnlyWhenAsked();
    Earn();
    Global::RequestLogin(Result(), false);
    Global::RequestSyncPost(Result());
    game->Frames();
    Do("net none");
    isServing = true;
    Drain();
    // The push already on its way still gets its 200, whereas the login and the push queued behind
    // it get -1. That refused push keeps the flag up until the connection returns.
    EXPECT_EQ(results, (std::vector{200, -1, -1}));
    EXPECT_EQ(Account()["needSyncPost"], 1);

    Do("net lan");
    Drain();
    EXPECT_EQ(ServerProgress(), Progress());
    EXPECT_EQ(Account()["needSyncPost"], 0);
}

TEST_F(SyncTest, AFailedRequestAnswersOnceAndAppliesNothing) {
    RestartToLobby();
    const Json before = Progress();
    const std::string me = R"("me":{"id":42,"level":9,"jewel":1,"created":"a","updated":"b"})";
    // Each case gives the route, the status and body sent back, and the status that the caller
    // must see. A 200 whose content cannot be used becomes 600: jewel 4294967296 is one more than
    // 32 bits hold, and one item with cnt -1 spoils the valid item beside it too. The row with id
    // 0 is answered with 200, yet still changes nothing.
    const std::tuple<std::string, int, std::string, int> cases[] = {
        {PullRoute, 503, "<html>", 503},
        {PullRoute, 400, "{" + me + "}", 400},
        {PullRoute, 200, "{}", 600},
        {PullRoute, 200, "{" + me + R"(,"userItems":[{"item_id":101,"cnt":5},{"item_id":102,"cnt":-1}]})",
         600},
        {PullRoute, 200, R"({"me":{"id":42,"level":9,"jewel":4294967296,"created":"a","updated":"b"}})", 600},
        {PullRoute, 200, R"({"me":{"id":42,"level":0,"jewel":1,"created":"a","updated":"b"}})", 600},
        {PullRoute, 200, R"({"me":)" + std::string(100'000, '[') + std::string(100'000, ']') + R"(,"x":1})",
         600},
        {PullRoute, 200, R"({"me":{"id":0,"level":9,"jewel":1,"created":"a","updated":"b"}})", 200},
        {LoginRoute, 200, "{" + me + "}", 600},
        {LoginRoute, 200, "{" + me + R"(,"token":"a\r\nX-Evil: 1"})", 600},
        {LoginRoute, 200, "{" + me + R"(,"token":"new","setting":{"age_on":"yes"}})", 600},
    };
    for (const auto& [route, status, body, expected] : cases) {
        SCOPED_TRACE(body.substr(0, 200));
        server.faults[route] = WireReply::Http(status, body);
        results.clear();
        route == PullRoute ? Global::RequestSync(Result()) : Global::RequestLogin(Result(), true);
        EXPECT_TRUE(game->IsShowing("LoadingPopupWidget"));
        Drain();
        // Comparing the whole vector also catches a second answer to the same request.
        EXPECT_EQ(results, std::vector{expected});
        EXPECT_FALSE(game->IsShowing("LoadingPopupWidget"));
        EXPECT_EQ(Progress(), before);
        // The login case that brings a new token beside an unusable setting must not leave that
        // token behind.
        EXPECT_EQ(Global::UserMgr().ProtocolToken, "t0ken");
    }
}

TEST_F(SyncTest, TheStandInServerKeepsProgressAndNeverResetsAPlayerItHasForgotten) {
    options.game.serverUrl.clear();
    RestartToLobby();
    EXPECT_TRUE(Global::UserMgr().IsEqualsDateTime());
    Earn();
    Drain();
    const Json earned = Progress();

    // Either file alone must be enough to bring the progress back. The second round also relies on
    // the first restart, since preferences.json was deleted in the first round and has to be
    // written anew by then.
    for (const char* lostFile : {"preferences.json", "standin-server.json"}) {
        SCOPED_TRACE(lostFile);
        Quit();
        ASSERT_TRUE(remove(data.Path() / lostFile));
        RestartToLobby();
        EXPECT_EQ(Progress(), earned);
        EXPECT_FALSE(Global::UserMgr().IsEqualsDateTime());
    }
}

// The reply is a plain function pointer, which the lambdas below can become because they capture
// nothing. It is built only when a test asks for it, so the huge body is not made at start-up.
struct Fault {
    const char* name;
    WireReply (*reply)();
};

const Fault Faults[] = {
    {"NoAnswer", WireReply::Silence},
    {"Dropped", WireReply::Drop},
    {"Status400", [] { return WireReply::Http(400, R"({"error":"bad"})"); }},
    {"Status401", [] { return WireReply::Http(401, ""); }},
    {"Status500", [] { return WireReply::Http(500, "oops"); }},
    {"Html", [] { return WireReply::Http(200, "<html>Sign in to this network</html>"); }},
    {"CutOff", [] { return WireReply::Http(200, R"({"me":{"id":42,"level":1,"jew)"); }},
    {"WrongTypes",
     [] { return WireReply::Http(200, R"({"me":{"id":"42"},"token":1,"userItems":{},"res":[]})"); }},
    {"Huge",
     [] {
         // With both braces the body is two bytes longer than MaxBodySize, so it goes just past
         // the limit.
         return WireReply::Http(200, "{" + std::string(Platform::CurlHttpClient::MaxBodySize, ' ') + "}");
     }},
};

struct Operation {
    const char* name;
    const std::string& route;
};

// The position in this table is the first test parameter and the position in Faults the second,
// giving 3 x 9 = 27 tests.
const Operation Operations[] = {{"Login", LoginRoute}, {"Pull", PullRoute}, {"Push", PushRoute}};

class NothingIsLost : public SyncTest, public testing::WithParamInterface<std::tuple<size_t, size_t>> {};

TEST_P(NothingIsLost, WhenTheServerFails) {
    const std::string& route = Operations[std::get<0>(GetParam())].route;
    const Fault& fault = Faults[std::get<1>(GetParam())];
    // The string_view makes this compare the characters; two plain char pointers would compare
    // addresses.
    const bool isUnauthorized = fault.name == std::string_view("Status401");
    RestartToLobby();
    Earn();
    Drain();

    // The fault is set before the restart, so a login or pull fails on the way to the lobby, while
    // a push fails only at the second Earn.
    server.faults[route] = fault.reply();
    Restart();
    // The title pushes nothing here: only its login and its pull can be refused on its road.
    if (isUnauthorized && route != PushRoute) {
        game->Until([&] { return ShowsNotice("string_auth_dec"); }, "the notice");
        // The fault has to go before the notice is answered, or the next attempt would be refused
        // again.
        server.faults.clear();
        AnswerNotice();
    }
    game->UntilPage("LobbyPage");
    Earn();
    Drain();
    // A refused login or pull has had its notice answered above, so only a refused push can still
    // be showing one here.
    EXPECT_EQ(ShowsNotice("string_auth_dec"), isUnauthorized && route == PushRoute);
    const Json earned = Progress();
    EXPECT_EQ(earned["level"], 3);
    EXPECT_EQ(earned["jewels"], 900);
    EXPECT_EQ(earned["items"]["204"], 5);

    server.faults.clear();
    RestartToLobby();
    EXPECT_EQ(Progress(), earned);
    EXPECT_EQ(ServerProgress(), earned);
    EXPECT_EQ(Account()["needSyncPost"], 0);
}

INSTANTIATE_TEST_SUITE_P(Sync, NothingIsLost,
                         testing::Combine(testing::Range(size_t{0}, std::size(Operations)),
                                          testing::Range(size_t{0}, std::size(Faults))),
                         [](const auto& test) {
                             // GoogleTest wants these names unique and made of letters, digits and
                             // underscores. Indices 2 and 3, for example, give PushStatus401.
                             return std::string(Operations[std::get<0>(test.param)].name) +
                                    Faults[std::get<1>(test.param)].name;
                         });

struct ReconnectCase {
    const char* name;
    /// Answers the pulls made after the login, counted from 1; nothing for the server's own answer.
    std::function<std::optional<WireReply>(int pull)> onPull;
    /// The game is killed while the first pull goes unanswered, and starts again offline.
    bool isKilled = false;
};

// The player has played on with another device, and this one comes back online with the older record.
class ALoginWhenTheConnectionReturns : public SyncTest, public testing::WithParamInterface<ReconnectCase> {};

TEST_P(ALoginWhenTheConnectionReturns, TakesTheServersRowOnlyWithItsItems) {
    RestartToLobby();
    const Json own = Progress();
    // The server's row differs from the device's own in both values watched below, 410 jewels
    // against 800 and four of item 204 against one, so taking only half of it shows.
    server.Remember(1, 410, {{{"item_id", 204}, {"cnt", 4}}});
    options.game.offline = true;
    RestartToLobby();
    ASSERT_EQ(Progress(), own);

    // The jewels of the one beside the items of the other, seen at the end of any frame.
    const auto isMixed = [&] {
        const Json held = Progress();
        // True when exactly one of the two values is the server's. All old or all new counts as
        // consistent.
        return (held["jewels"] == 410) != (held["items"]["204"] == 4);
    };
    bool wasMixed = false;
    int pulls = 0;
    // The capture copies the previous handler before the assignment replaces it, so the call falls
    // through to the server's own answer and not back into this lambda. Pulls count from here,
    // leaving out those of the earlier start.
    server.answer = [&pulls, serverAnswer = server.answer](const WireRequest& request) {
        if (request.Route() != PullRoute) return serverAnswer(request);
        if (auto reply = GetParam().onPull(++pulls)) return *reply;
        return serverAnswer(request);
    };
    // Assigning the hook replaces the one in place, so it has to let the server answer as well.
    // The result is kept once true, because a mixture lasting a single frame already counts.
    game->afterFrame = [&] {
        server.Serve();
        wasMixed = wasMixed || isMixed();
    };
    // These are the steps of Reconnect without its Drain, so that the killed case can act while
    // the pull is unanswered.
    Do("net none");
    game->Frames();
    Do("net lan");
    if (GetParam().isKilled) {
        game->Until([&] { return pulls == 1; }, "the pull");
        game->Frames(10);
        Kill();
        RestartToLobby();
        // The options still say offline, so this start shows what the disk held at the kill.
        // Either record is accepted, but not parts of both.
        EXPECT_FALSE(isMixed()) << Progress();
        return;
    }
    // Long enough for a failed pull to be asked again.
    game->Frames(15 * 60);
    Drain();
    EXPECT_FALSE(wasMixed);
    // The test does not say which record wins, only that game and server end up agreeing.
    EXPECT_EQ(ServerProgress()["jewels"], Progress()["jewels"]);
    EXPECT_EQ(ServerProgress()["items"]["204"], Progress()["items"]["204"]);
}

INSTANTIATE_TEST_SUITE_P(Sync, ALoginWhenTheConnectionReturns,
                         testing::Values(ReconnectCase{"ItsPullFailsOnce",
                                                       [](int pull) -> std::optional<WireReply> {
                                                           if (pull == 1) return WireReply::Http(500, "{}");
                                                           return std::nullopt;
                                                       }},
                                         ReconnectCase{"APushIsAskedForDuringThePull",
                                                       [](int pull) -> std::optional<WireReply> {
                                                           // The push is asked for inside the server's handler,
                                                           // so the first pull has been received but not yet
                                                           // answered.
                                                           if (pull == 1) Global::RequestSyncPost();
                                                           return std::nullopt;
                                                       }},
                                         ReconnectCase{"TheGameIsKilledBeforeThePullIsAnswered",
                                                       [](int /*pull*/) -> std::optional<WireReply> {
                                                           return WireReply::Silence();
                                                       },
                                                       true}),
                         [](const testing::TestParamInfo<ReconnectCase>& info) { return info.param.name; });

} // namespace
} // namespace Tolva::Testing
