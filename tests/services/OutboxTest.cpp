// The pushes of the local state: when each leaves, what its callers hear, and what stays pending.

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
