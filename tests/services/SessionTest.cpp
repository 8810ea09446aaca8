// The login's token: a refusal ends it, gives one notice and one trip to the title, and whatever comes
// between, the player is never left facing a title with nothing to press.

#include <functional>

#include "data/user/UserManager.h"
#include "framework/Global.h"
#include "framework/PlayerPlace.h"
#include "framework/widget/WidgetManager.h"
#include "platform/core/Runtime.h"
#include "platform/net/HttpClient.h"
#include "services/OnlineTest.h"
#include "services/net/NetManager.h"

namespace Tolva::Testing {
namespace {

struct RefusalCase {
    const char* name;
    /// Starts in the lobby with the session expired on the server; ends once the game should be back in
    /// the lobby with its record pushed.
    std::function<void(class ARefusedToken&)> steps;
    int notices = 1;
};

class RefusalTest : public OnlineTest {
public:
    RefusalTest() { UseServer(); }

    // The cases' steps play the game as the test does.
    using GameTest::Do;
    using GameTest::game;
    using OnlineTest::AnswerNotice;
    using OnlineTest::Drain;
    using OnlineTest::isServing;
    using OnlineTest::server;
    using OnlineTest::ShowsNotice;

    /// Every frame the server serves while `isServing` is set, and each time the notice of a refusal opens
    /// it is counted.
    void Watch() {
        game->afterFrame = [this] {
            if (isServing) server.Serve();
            const bool shows = ShowsNotice("string_auth_dec");
            if (shows && !wasShowing) ++notices;
            wasShowing = shows;
        };
    }
    /// A level won: the push that tells the server of it is refused.
    void Win() {
        auto& user = Global::UserMgr();
        user.SetLevel(user.GetLevel() + 1);
        user.AddItem(1, 50, "gameClear", "");
        Global::RequestSyncPost();
    }
    void Reconnect() {
        Do("net none");
        game->Frames();
        Do("net lan");
    }

    int notices = 0;
    bool wasShowing = false;
};

class ARefusedToken : public RefusalTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(ARefusedToken, GivesOneNoticeAndOneTripToTheTitleAndIsNeverSentAgain) {
    RestartToLobby();
    Watch();
    server.Expire();
    server.TakeRoutes();
    GetParam().steps(*this);

    game->UntilPage("LobbyPage");
    Drain();
    game->Frames(120);
    EXPECT_EQ(notices, GetParam().notices);
    EXPECT_FALSE(game->IsShowing("SystemPopupWidget"));
    EXPECT_FALSE(server.WasARefusedTokenSent());
    EXPECT_EQ(ServerProgress(), Progress());
    EXPECT_EQ(Account()["needSyncPost"], 0);
}

INSTANTIATE_TEST_SUITE_P(
    Sync, ARefusedToken,
    testing::Values(
        // The title's login fails offline; the login made when the connection returns brings a new token
        // and pushes what waits, with no second notice.
        RefusalCase{"WhoseNoticeIsAnsweredOffline",
                    [](ARefusedToken& test) {
                        test.Win();
                        test.game->Until([&] { return test.ShowsNotice("string_auth_dec"); }, "the notice");
                        test.Do("net none");
                        test.AnswerNotice();
                        test.game->UntilPage("LobbyPage");
                        test.Win();
                        test.game->Frames(100);
                        test.Do("net lan");
                        test.Drain();
                        EXPECT_EQ(test.server.TakeRoutes(), (Texts{PushRoute, LoginRoute, PushRoute}));
                        test.Win();
                    },
                    1},
        // The title's login is refused in turn: its notice shows, and its OK tries the title again.
        RefusalCase{"WhoseTitleLoginIsRefusedToo",
                    [](ARefusedToken& test) {
                        test.server.faults[LoginRoute] = WireReply::Http(401, "{}");
                        test.Win();
                        test.game->Until([&] { return test.ShowsNotice("string_auth_dec"); }, "the notice");
                        test.AnswerNotice();
                        test.game->Until([&] { return test.notices == 2; }, "the notice of the login");
                        EXPECT_EQ(test.game->Page(), "TitlePage");
                        test.server.faults.clear();
                        test.AnswerNotice();
                    },
                    2},
        // Another dialog takes the shared dialog's place: once it closes, the trip to the title follows.
        RefusalCase{"WhoseNoticeAnotherDialogReplaces",
                    [](ARefusedToken& test) {
                        test.Win();
                        test.game->Until([&] { return test.ShowsNotice("string_auth_dec"); }, "the notice");
                        Global::WidgetMgr().ShowSystemPopupWaitAds();
                        test.AnswerNotice();
                        test.game->UntilPage("TitlePage");
                    },
                    1},
        // A login that succeeds before the notice can show ends the refusal: nothing is left to tell.
        RefusalCase{"ThatALoginEndsBeforeItsNoticeShows",
                    [](ARefusedToken& test) {
                        test.Do("start");
                        test.Win();
                        test.game->Frames(60);
                        test.Reconnect();
                        test.Drain();
                        EXPECT_EQ(test.server.TakeRoutes(), (Texts{PushRoute, LoginRoute, PushRoute}));
                        test.game->Press("IngameWidget", "Settings");
                        test.game->Press("IngameWidget", "Quit");
                        test.game->Press("GiveupPopupWidget", "Quit");
                    },
                    0},
        // The login's answer is in by the frame in which the player comes free, here after the game was
        // paused: it is read before the notice is decided, and so ends the refusal.
        RefusalCase{"ThatALoginEndsInTheFrameItsNoticeWouldShow",
                    [](ARefusedToken& test) {
                        test.Do("start");
                        test.Win();
                        test.game->Frames(60);
                        test.game->Press("IngameWidget", "Settings");
                        test.game->Press("IngameWidget", "Quit");
                        test.isServing = false;
                        test.Reconnect();
                        bool isAnswered = false;
                        Platform::Runtime::Get<Platform::HttpClient>().Completed.Connect(
                            test, [&](const Platform::HttpTransfer&) { isAnswered = true; });
                        test.game->Press("GiveupPopupWidget", "Quit");
                        test.game->Until(
                            [] {
                                return !PlayerPlace::IsBetweenPages() && !PlayerPlace::IsInLevel() &&
                                       !PlayerPlace::IsGrantOpen();
                            },
                            "the lobby");
                        test.server.Serve();
                        test.Do("pause");
                        test.game->Until([&] { return isAnswered; }, "the login's answer");
                        Platform::Runtime::Get<Platform::HttpClient>().Completed.Disconnect(test);
                        test.isServing = true;
                        test.Do("resume");
                        test.Drain();
                        EXPECT_EQ(test.server.TakeRoutes(), (Texts{PushRoute, LoginRoute, PushRoute}));
                    },
                    0}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

// A server that takes every login and refuses every pull: each refused token still shows its notice, but
// the title goes on to the lobby with the local record, and the login is asked again 10 s later.
TEST_F(RefusalTest, ThatEveryPullMeetsLetsThePlayerPlayOn) {
    RestartToLobby();
    server.Remember(9, 4000);
    const Json played = Progress();
    server.faults[PullRoute] = WireReply::Http(401, "{}");
    server.TakeRoutes();
    Restart();
    Watch();
    game->Until([&] { return ShowsNotice("string_auth_dec"); }, "the notice");
    EXPECT_EQ(server.TakeRoutes(), (Texts{LoginRoute, PullRoute}));
    AnswerNotice();
    game->UntilPage("LobbyPage");
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(Progress(), played);

    server.faults.clear();
    game->Frames(6 * 60);
    EXPECT_EQ(server.TakeRoutes(), Texts{}) << "nothing before the wait is over";
    game->Frames(6 * 60);
    Drain();
    EXPECT_EQ(server.TakeRoutes(), (Texts{LoginRoute, PullRoute}));
    EXPECT_EQ(Progress()["level"], 9);
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(game->Page(), "LobbyPage");
}

} // namespace
} // namespace Tolva::Testing
