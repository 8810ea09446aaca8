// The pushes of the local state: when each leaves, what its callers hear, and what stays pending.

#include <algorithm>
#include <chrono>
#include <functional>

#include "data/user/UserManager.h"
#include "framework/Global.h"
#include "services/OnlineTest.h"
#include "services/net/NetManager.h"

namespace Tolva::Testing {
namespace {

struct PushCase {
    const char* name;
    /// Brings the game from the lobby to the state of the case.
    std::function<void(class APush&)> before;
    int asked = 1;
    /// What each caller hears, one frame after the push was asked for, and once all is quiet.
    std::vector<int> heardAtOnce;
    std::vector<int> heardInTheEnd;
    /// The pushes that reached the server, and whether the local state stays pending.
    size_t sent = 1;
    bool isPending = false;
    /// What the game logs meanwhile, as it should.
    const char* error = nullptr;
};

class APush : public OnlineTest, public testing::WithParamInterface<PushCase> {
public:
    APush() { UseServer(); }

    using GameTest::Do;
    using GameTest::FailSaves;
    using GameTest::game;
    using OnlineTest::Drain;
    using OnlineTest::server;

    /// A push asked for as the screens ask, whose caller's answers are kept.
    void Ask() {
        auto& user = Global::UserMgr();
        user.SetLevel(user.GetLevel() + 1);
        Global::RequestSyncPost(
            {*this, [this](eStatusCode status) { heard.push_back(static_cast<int>(status)); }});
    }

    std::vector<int> heard;
};

TEST_P(APush, LeavesAfterTheCommitThatHoldsItAndAnswersEachCallerOnce) {
    RestartToLobby();
    GetParam().before(*this);
    const size_t pushesBefore = Pushes().size();
    for (int push = 0; push < GetParam().asked; ++push) Ask();
    EXPECT_EQ(Global::UserMgr().NeedSyncPost(), true) << "marked as soon as it is asked for";
    game->Frames(2);
    EXPECT_EQ(heard, GetParam().heardAtOnce);
    Drain();
    game->Frames(60);
    EXPECT_EQ(heard, GetParam().heardInTheEnd);
    EXPECT_EQ(Pushes().size() - pushesBefore, GetParam().sent);
    EXPECT_EQ(Global::UserMgr().NeedSyncPost(), GetParam().isPending);
    EXPECT_TRUE(Global::NetMgr().Sync.IsOutboxIdle());
    if (!GetParam().isPending) EXPECT_EQ(ServerProgress(), Progress());
    if (GetParam().error) EXPECT_GT(TakeErrors(GetParam().error), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Outbox, APush,
    testing::Values(
        // It leaves on the frame after the commit at the end of the frame in which it was asked for.
        PushCase{"WhileTheSavesWork", [](APush& /*test*/) {}, 1, {}, {200}},
        // Asked for twice in one frame, it leaves once, with the newer state, and both callers hear it.
        PushCase{"TwiceInOneFrame", [](APush& /*test*/) {}, 2, {}, {200, 200}},
        // Nobody waits for a full disk, and nothing leaves that the disk does not hold.
        PushCase{"WhileTheSavesFail",
                 [](APush& test) { test.FailSaves(); },
                 1,
                 {-1},
                 {-1},
                 0,
                 true,
                 "cannot save"},
        PushCase{"Offline", [](APush& test) { test.Do("net none"); }, 1, {-1}, {-1}, 0, true},
        // The refused token is never sent again: the push waits for the next login.
        PushCase{"AfterARefusal",
                 [](APush& test) {
                     test.server.Expire();
                     Global::RequestSyncPost();
                     test.Drain();
                 },
                 1,
                 {-1},
                 {-1},
                 0,
                 true}),
    [](const testing::TestParamInfo<PushCase>& info) { return info.param.name; });

} // namespace
} // namespace Tolva::Testing

namespace Tolva::Testing {
namespace {

using namespace std::chrono_literals;

/// Game seconds, counted in frames.
double Now() {
    return static_cast<double>(Platform::TheClock().FrameCount()) * Platform::Clock::FixedStep;
}

/// A push that fails is asked again, through the real HTTP client, with the back-off of the login and the
/// pull: 10 s after the first failure in a row, twice as long after each further one, up to three minutes.
class ARetriedPush : public OnlineTest {
protected:
    ARetriedPush() { UseServer(); }

    /// Every frame the server serves, and the game time at which each push reaches it is kept.
    void Watch() {
        game->afterFrame = [this] {
            server.Serve();
            while (Pushes().size() > arrivals.size()) {
                arrivals.push_back(Now());
                inLevel.push_back(game->Page() == "IngamePage");
            }
        };
    }

    /// A level, jewels and an item, pushed as every screen does.
    void Earn() {
        auto& user = Global::UserMgr();
        user.SetLevel(user.GetLevel() + 1);
        user.AddItem(1, 50, "shopAd", "");
        Global::RequestSyncPost();
    }

    /// Runs until `count` pushes have reached the server, for at most `seconds` of game time.
    void UntilPushes(size_t count, double seconds) {
        const double until = Now() + seconds;
        while (arrivals.size() < count && Now() < until) game->Frames();
    }

    /// The waits between the arrivals of the pushes from the `first` on.
    std::vector<double> Gaps(size_t first = 0) const {
        std::vector<double> gaps;
        for (size_t push = first + 1; push < arrivals.size(); ++push)
            gaps.push_back(arrivals[push] - arrivals[push - 1]);
        return gaps;
    }

    std::vector<double> arrivals;
    std::vector<bool> inLevel;
};

/// A wait that the back-off allows: no shorter than `wait`, and at most a few frames longer, the time for the
/// failure to be answered and for the new push to reach the disk and then the server.
void ExpectWait(double gap, double wait) {
    EXPECT_GE(gap, wait);
    EXPECT_LE(gap, wait + 0.25);
}

struct FailureCase {
    const char* name;
    WireReply (*reply)();
};

class APushThatFails : public ARetriedPush, public testing::WithParamInterface<FailureCase> {};

TEST_P(APushThatFails, WhileALevelIsWonIsAskedAgainOnceTheServerWorks) {
    RestartToLobby();
    Watch();
    Do("start");
    const size_t before = arrivals.size();
    server.faults[PushRoute] = GetParam().reply();
    Do("play");
    game->UntilWidget("GameClearPopupWidget");
    game->Press("GameClearPopupWidget", "Continue");
    game->Press("GameStartPopupWidget", "Close");
    game->UntilPage("LobbyPage");
    // The pushes of the won level and its reward have failed, and perhaps some asked again.
    const size_t failed = arrivals.size() - before;
    ASSERT_GT(failed, 0U);
    const double lastFailure = arrivals.back();
    server.faults.clear();

    // Idle in the lobby, the device asks again within the wait after its last failure in a row.
    const double wait = std::min(10.0 * (1 << std::min<size_t>(failed - 1, 5)), 180.0);
    UntilPushes(before + failed + 1, 300);
    ASSERT_EQ(arrivals.size(), before + failed + 1) << "no push after the server works again";
    EXPECT_LE(arrivals.back() - lastFailure, wait + 5.5);
    Drain();
    EXPECT_EQ(Progress()["level"], 2);
    EXPECT_EQ(ServerProgress(), Progress());
    EXPECT_EQ(Account()["needSyncPost"], 0);
}

INSTANTIATE_TEST_SUITE_P(
    Outbox, APushThatFails,
    testing::Values(FailureCase{"Status500", [] { return WireReply::Http(500, "{}"); }},
                    FailureCase{"Status404", [] { return WireReply::Http(404, "not here"); }},
                    FailureCase{"TimedOut",
                                [] { return WireReply::Http(200, R"({"res":"ok"})").After(5100ms); }},
                    FailureCase{"Reset", WireReply::Reset}, FailureCase{"Dropped", WireReply::Drop},
                    FailureCase{"Html", [] { return WireReply::Http(200, "<html>ok</html>"); }},
                    FailureCase{"ResNotAText", [] { return WireReply::Http(200, R"({"res":5})"); }},
                    FailureCase{"Empty", [] { return WireReply::Http(200, ""); }},
                    FailureCase{"Array", [] { return WireReply::Http(200, "[]"); }}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

TEST_F(ARetriedPush, WaitsTenSecondsThenTwiceAsLongAndASuccessStartsTheWaitOver) {
    RestartToLobby();
    Watch();
    server.FailNext(PushRoute, WireReply::Http(500, "{}"), 4);
    Earn();
    UntilPushes(5, 200);
    ASSERT_EQ(arrivals.size(), 5U);
    const std::vector<double> gaps = Gaps();
    for (size_t failure = 0; failure < gaps.size(); ++failure) {
        SCOPED_TRACE(failure);
        ExpectWait(gaps[failure], 10.0 * (1 << failure));
    }
    Drain();
    EXPECT_EQ(ServerProgress(), Progress());

    // After a success the first failure waits ten seconds again, and nothing is asked once it has worked.
    server.FailNext(PushRoute, WireReply::Http(500, "{}"), 1);
    Earn();
    UntilPushes(7, 200);
    ASSERT_EQ(arrivals.size(), 7U);
    ExpectWait(Gaps(5).at(0), 10);
    UntilPushes(8, 200);
    EXPECT_EQ(arrivals.size(), 7U);
    EXPECT_EQ(ServerProgress(), Progress());
}

TEST_F(ARetriedPush, IsAskedInALevelToo) {
    RestartToLobby();
    Watch();
    Do("start");
    const size_t before = arrivals.size();
    server.FailNext(PushRoute, WireReply::Http(500, "{}"), 1);
    Do("pack 204");
    game->Press("ItemPackBuyPopupWidget", "Buy");
    UntilPushes(before + 2, 30);
    ASSERT_EQ(arrivals.size(), before + 2);
    ExpectWait(arrivals.back() - arrivals[before], 10);
    EXPECT_TRUE(inLevel.back());
    Drain();
    EXPECT_EQ(ServerProgress(), Progress());
}

TEST_F(ARetriedPush, IsNotAskedAgainAfterARefusalWhichKeepsItsRoad) {
    RestartToLobby();
    Watch();
    server.Expire();
    Earn();
    UntilPushes(2, 200);
    EXPECT_EQ(arrivals.size(), 1U) << "a refused push waits for the next login";
    EXPECT_TRUE(ShowsNotice("string_auth_dec"));
    AnswerNotice();
    game->UntilPage("LobbyPage");
    Drain();
    EXPECT_EQ(ServerProgress(), Progress());
}

/// A push is sent under the id that its body names, the one on disk when it was built.
class APushsAccount : public OnlineTest, public testing::WithParamInterface<bool> {
protected:
    APushsAccount() { UseServer(); }
};

TEST_P(APushsAccount, BuiltWhileTheLoginThatMakesItIsOnItsWayLeavesOnlyOnceItsIdIsOnDisk) {
    const bool isSaveFailing = GetParam();
    // A first session offline, which the server has never seen.
    options.game.offline = true;
    RestartToLobby();
    PlayAndPush();
    isServing = false;
    ServeOnlyWhenAsked();
    Do("net lan");
    game->Frames(2);
    ASSERT_EQ(server.TakeRoutes(), Texts{}) << "the login waits unread";
    // Built at the end of this frame, before the login has made the account, and waiting behind it.
    Global::UserMgr().AddItem(1, 50, "shopAd", "");
    Global::RequestSyncPost();
    game->Frames(2);
    if (isSaveFailing) FailSaves();
    isServing = true;
    game->Frames(30);
    if (isSaveFailing) {
        EXPECT_EQ(Pushes().size(), 0U) << "the id is not on disk yet";
        EXPECT_GT(TakeErrors("cannot save"), 0);
        FreeSaves();
    }
    Drain();
    game->Frames(60);
    Drain();
    ASSERT_FALSE(Pushes().empty());
    for (const Json& push : Pushes()) {
        EXPECT_EQ(push["userId"], 42);
        EXPECT_EQ(push["me"]["id"], 42);
    }
    EXPECT_EQ(Account()["_userID"], 42);
    EXPECT_EQ(ServerProgress(), Progress());
}

INSTANTIATE_TEST_SUITE_P(Outbox, APushsAccount, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "WhenTheCommitAfterTheLoginFails" : "WhenTheSavesWork";
                         });

} // namespace
} // namespace Tolva::Testing
