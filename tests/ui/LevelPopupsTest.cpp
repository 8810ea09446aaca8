/*
 * Checks the popups around a level (start, goals, continue, clear, give-up and lives), mostly at
 * moments when two things compete. Tests write small levels, open a popup, and then cut the
 * connection, skip or watch an ad, or press again before a frame has passed. Afterwards they
 * compare the widgets on screen, the engine's state and what was paid. `Press` goes through what
 * the player could reach, while `Click` emits straight at the button. Where a server is used, a
 * refused push must not disturb the level, and progress must agree again after the next login.
 */
#include "engine/CollectData.h"
#include "engine/E_EngineState.h"
#include "engine/GameState.h"
#include "framework/GameManager.h"
#include "framework/Global.h"
#include "framework/bus/Messages.h"
#include "framework/page/PageManager.h"
#include "framework/widget/WidgetBase.h"
#include "framework/widget/WidgetManager.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "ui/ScreenTest.h"
#include "ui/Screens.h"
#include "ui/tutorial/TutorialManager.h"
#include "ui/tutorial/TutorialPopupWidget.h"

namespace Tolva::Testing {
namespace {

using Popups::Clear;
using Popups::Continue;
using Popups::Giveup;
using Popups::Goal;
using Popups::Refill;
using Popups::Start;

class LevelPopupsTest : public ScreenTest {
protected:
    // Restarts into the lobby before choosing the level, and leaves the start popup open for the
    // test to press.
    void OpenStartPopup(int level) {
        RestartToLobby();
        Do("level " + std::to_string(level));
        Press("LobbyWidget", "Play");
    }

    /// A click that no overlay can stop, and that lets no frame pass.
    static void Click(std::string_view widget, const std::string& path) {
        Part(widget, path).GetComponent<Platform::Button>()->onClick.Emit();
    }

    // Goes through one refusal: offline, the press brings up the connection popup instead of an
    // ad. Back online the same button must still be pressable, so callers can use the offer
    // straight afterwards. The frames after each network command let the game take notice of the
    // change.
    void ExpectRefusedOffline(std::string_view widget, std::string_view button) {
        Do("net none");
        game->Frames();
        Press(widget, button);
        Press("ConnectionLostPopupWidget", "OK");
        Do("net lan");
        game->Frames();
        EXPECT_TRUE(CanPress(widget, button)) << widget << " has used its offer up";
    }
};

TEST_F(LevelPopupsTest, EveryAdOfALevelWaitsForAConnectionAndThenPaysOut) {
    OpenStartPopup(2);
    Press(Start, "Play");
    game->UntilPage("IngamePage");
    ExpectRefusedOffline(Goal, "Ad");
    Press(Goal, "Ad");
    WatchAd();
    EXPECT_EQ(State()["engine"], "SHOWINGSTARTSLIDE") << "only the moves effect releases the engine";
    Do("start");
    // The level gives 1 move and the ad adds 3. The next test skips the same ad and is left with
    // 1.
    EXPECT_EQ(State()["moves"], 4);

    ExpectRefusedOffline("IngameWidget", "BoosterAd");
    Press("IngameWidget", "BoosterAd");
    WatchAd();
    EXPECT_EQ(State()["engine"], "APPLYBOOSTER");

    RunOutOfMoves();
    ExpectRefusedOffline(Continue, "Ad");
    // The refused press must not count as a continue.
    EXPECT_EQ(GameState::Instance().FailAttempCount, 0);
    Press(Continue, "Ad");
    WatchAd();
    // The ad watched above let the level go on. Losing again shows the popup without that offer.
    RunOutOfMoves();
    EXPECT_FALSE(CanPress(Continue, "Ad")) << "once a play";
}

TEST_F(LevelPopupsTest, CancelledAdsLetTheLevelBeginAndThenFailIt) {
    OpenStartPopup(2);
    Press(Start, "Play");
    Press(Goal, "Ad");
    SkipAd();
    Do("start");
    EXPECT_EQ(State()["moves"], 1);
    RunOutOfMoves();
    Press(Continue, "Ad");
    SkipAd();
    // Skipping the continue ad ends the attempt: the start popup comes and the engine is at END.
    // Skipping the goal ad earlier merely began the level without extra moves.
    game->UntilWidget(Start);
    EXPECT_EQ(State()["engine"], "END");
}

TEST_F(LevelPopupsTest, TheContinuePopupCountsThePiecesThatLandAfterItHasOpened) {
    WriteLevel(1, {.board = "1 1 2 1 # 3 3 4 3", .goals = "BA.C1:50", .moves = 1});
    Do("start");
    // Moving the 1 in column 3 to column 2 lines up three of them and uses the only move. The
    // popup opens before they are counted, and when they have landed the goal of 50 must read 47.
    Do("swipe 3 0 2 0");
    game->UntilWidget(Continue);
    game->Frames(180);
    EXPECT_EQ(TextOf(Continue, "Popup/Goals/Row/Goal_1/Count"), "47");
}

TEST_F(LevelPopupsTest, TheClearRewardIsDoubledOnce) {
    WriteLevel(1, EasyLevel);
    Do("start");
    const int jewels = Jewels();
    Do("play");
    game->UntilWidget(Clear);
    // The reward is paid before the popup is closed, so it can be measured here. Doubling adds the
    // same amount once more, which makes the total twice the reward.
    const int reward = Jewels() - jewels;
    ExpectRefusedOffline(Clear, "Double");
    Press(Clear, "Double");
    WatchAd();
    EXPECT_EQ(Jewels(), jewels + 2 * reward);
    EXPECT_EQ(TextOf(Clear, "Popup/Reward/Count"), std::to_string(2 * reward));
    // The offer is gone after one use, and another button to continue takes its place.
    EXPECT_FALSE(CanPress(Clear, "Double"));
    EXPECT_TRUE(CanPress(Clear, "After/Continue"));
}

TEST_F(LevelPopupsTest, AGoalPopupTappedAwayJustBeforeItsEndDoesNotReleaseTheTutorialToo) {
    OpenStartPopup(1);
    Press(Start, "Play");
    game->UntilWidget(Goal);
    // Late enough that the popup is about to close by itself. If the tap and that ending both
    // released the engine, the second release would carry it past TUTORIAL.
    game->Frames(130);
    Press(Goal, "Dim");
    game->Frames(120);
    EXPECT_EQ(State()["engine"], "TUTORIAL");
}

TEST_F(LevelPopupsTest, TheBoardTakesNoTouchWhileTheGoalPopupFadesAway) {
    OpenStartPopup(9);
    Press(Start, "Play");
    game->UntilWidget(Goal);
    const WidgetBase& goal = *Global::WidgetMgr().FindWidget(Goal);
    // `IsActive` turns false when the fade begins, while the scene object stays on until it ends.
    // The test needs that gap, in which the popup counts as closed but is still seen.
    game->Until([&] { return !goal.IsActive(); }, "the fade");
    ASSERT_TRUE(goal.IsSceneObjectActive());
    game->Until([] { return Global::GameMgr().GetEngineState() == E_EngineState::USERTURN; }, "the turn");
    ASSERT_TRUE(goal.IsSceneObjectActive()) << "the turn begins while the popup is still on screen";
    // This swipe must be swallowed: the level's single move is still there afterwards.
    Do("swipe 3 0 2 0");
    EXPECT_EQ(State()["moves"], 1);
}

TEST_F(LevelPopupsTest, AGiveupOpenedAsTheLevelEndsWithdrawsForTheLevelsLastPopup) {
    // The second has no move left once its three pieces are gone: it is lost after a notice.
    const Drive::LevelSketch stuck{.board = "1 1 2 1 3 4 5"};
    // Each level is paired with the popup it must end in. In the second, the swap leaves 2 3 4 5
    // once the three 1s are gone, so nothing can be matched any more.
    const std::pair<const Drive::LevelSketch*, const char*> endings[] = {
        {&HopelessLevel, Continue}, {&stuck, Start}, {&EasyLevel, Clear}};
    for (const auto& [level, last] : endings) {
        SCOPED_TRACE(last);
        WriteLevel(1, *level);
        RestartToLobby();
        Do("start");
        Do("swipe 3 0 2 0");
        // Opened while the swap is still being worked out, so the level ends underneath the
        // give-up popup.
        Press("IngameWidget", "Settings");
        Press("IngameWidget", "Quit");
        ASSERT_TRUE(Shows(Giveup));
        // The levels are held by pointer, so comparing addresses is enough to pick out the one
        // that ends with a notice.
        if (level == &stuck) AnswerNotice();
        game->UntilWidget(last);
        EXPECT_FALSE(Shows(Giveup));
    }
}

TEST_F(LevelPopupsTest, OnceTheLifeIsSpentNothingButTheInterstitialMovesAPopupOn) {
    WriteTable("common",
               Json::parse(R"([{"id": 1, "value": 5}, {"id": 2, "value": 30}, {"id": 7, "value": 20},
                                         {"id": 8, "value": 1}])"));
    OpenStartPopup(2);
    // Nobody has pressed Play yet, so news of a closed interstitial must not start the level.
    Global::BroadCast(eBroadcastHandlerType::WIDGET, MsgClosedInterstitial{false});
    game->Frames(30);
    EXPECT_EQ(game->Page(), "LobbyPage") << "a popup that is not waiting starts nothing";

    // All three clicks land within one frame. The first spends the life and waits for the
    // interstitial; the second Play must not spend another, and Close must not take the popup
    // away.
    for (const char* button : {"Popup/Play", "Popup/Play", "Popup/Close"}) Click(Start, button);
    game->Back();
    EXPECT_TRUE(Shows(Start));
    WatchAd();
    game->UntilPage("IngamePage");
    Do("start");
    EXPECT_EQ(Lives(), 4);

    OpenGiveup();
    // The same stray message for the give-up popup: with no Retry pressed, no new attempt may
    // begin.
    Global::BroadCast(eBroadcastHandlerType::WIDGET, MsgClosedInterstitial{false});
    EXPECT_FALSE(Shows(Goal));
    for (const char* button : {"Popup/Retry", "Popup/Retry", "Popup/Quit", "Popup/Close"})
        Click(Giveup, button);
    // The first Retry has settled what happens, so neither the other clicks nor the back key
    // changes it. The result is one life less, 3 and not 2, and the goals of a new attempt instead
    // of the lobby.
    game->Back();
    WatchAd();
    EXPECT_EQ(game->Widgets(), (Texts{"IngameWidget", Goal}));
    EXPECT_EQ(Lives(), 3);
}

TEST_F(LevelPopupsTest, TheStartPopupFollowsItsGoalsOnlyWhileItShows) {
    OpenStartPopup(2);
    const auto goal = GameState::Instance().collectTargets.at(0);
    goal->SetCurrentcount(7);
    Global::WidgetMgr().FindWidget(Start)->Hide();
    // Changed while the popup is hidden, so its label must keep the 7 it was given while it
    // showed.
    goal->SetCurrentcount(6);
    EXPECT_EQ(TextOf(Start, "Popup/Goals/Row/Goal_1/Count"), "7");
}

TEST_F(LevelPopupsTest, GoodsWithoutAProperRowCannotBeBought) {
    // The table's only row is for goods 205. Booster 101, shuffle 201 and the continue offer
    // therefore have no row to be sold by, and each press must leave jewels and screen as they
    // were.
    WriteTable("jewelBuyDatas", Json::parse(R"([{"id": 1, "refId": 205, "refCount": 1, "jewelPrice": 10}])"));
    OpenStartPopup(8);
    const int jewels = Jewels();
    SetCount(101, 0);
    SetCount(201, 0);
    Press(Start, "Booster_1");
    EXPECT_FALSE(GameState::Instance().booster_1);
    Do("start");
    Press("IngameWidget", "Shuffle/Plus");
    EXPECT_EQ(State()["engine"], "USERTURN");
    RunOutOfMoves();
    Press(Continue, "Buy");
    EXPECT_TRUE(Shows(Continue));
    EXPECT_EQ(Jewels(), jewels);
}

TEST_F(LevelPopupsTest, AMovesEffectThatCannotPlayStillAddsTheMoves) {
    // Replaces the effect's prefab with one that has no parts beneath its root. The purchase must
    // still reach the player's turn with 5 moves, and the widget may not stay on screen.
    overlay.Write("Prefabs/Widget/Popup/EffGetMoveWidget.json",
                  R"({"Canvas": {}, "EffGetMoveWidget": {"_isPopupType": true}})");
    Do("start");
    RunOutOfMoves();
    Press(Continue, "Buy");
    Do("until engine USERTURN");
    EXPECT_EQ(State()["moves"], 5);
    EXPECT_EQ(game->Widgets(), Texts{"IngameWidget"});
}

TEST_F(LevelPopupsTest, TheLivesPopupLeavesARunningLevelAlone) {
    Do("start");
    SetLives(0);
    RunOutOfMoves();
    const auto level = GameState::Instance().leveldata;
    // Compares the level data itself, so a level that was loaded again would be noticed even if
    // the same widgets were showing.
    const auto expectUndisturbed = [&] {
        game->Frames(60);
        EXPECT_EQ(game->Widgets(), (Texts{"IngameWidget", Continue}));
        EXPECT_EQ(GameState::Instance().leveldata, level);
    };

    Press(Continue, "Lives/Add");
    Press(Refill, "Close");
    expectUndisturbed();
    // The lives popup is left in three ways: closed, with its ad skipped, and with its ad watched.
    // None may touch the level behind it, and only the last adds a life.
    Press(Continue, "Lives/Add");
    Press(Refill, "Ad");
    SkipAd();
    expectUndisturbed();
    Press(Continue, "Lives/Add");
    Press(Refill, "Ad");
    WatchAd();
    expectUndisturbed();
    EXPECT_EQ(TextOf(Continue, "Counters/Lives/Value"), "1");
    EXPECT_FALSE(CanPress(Continue, "Lives/Add"));
}

TEST_F(LevelPopupsTest, TheLivesPopupLeadsBackToALevelThatCouldNotStart) {
    Do("start");
    SetLives(0);
    OpenGiveup();
    Press(Giveup, "Retry");
    // Being refused offline gives no life, which the next check confirms.
    ExpectRefusedOffline(Refill, "Ad");
    EXPECT_EQ(Lives(), 0);
    Press(Refill, "Ad");
    WatchAd();
    // The watched ad pays for the life but does not begin the level: the start popup comes first.
    EXPECT_EQ(game->Widgets(), (Texts{"IngameWidget", Start}));
    Do("start");

    OpenGiveup();
    Press(Giveup, "Retry");
    Press(Refill, "Close");
    Press(Start, "Play");
    // Here the lives popup was opened from the start popup and its ad is skipped, which leads to
    // the lobby. Closing it after Retry led to the start popup instead.
    Press(Refill, "Ad");
    SkipAd();
    game->UntilPage("LobbyPage");
}

TEST_F(LevelPopupsTest, AnAttemptGivenUpWithoutALifeOffersNoContinue) {
    Do("start");
    SetLives(0);
    Do("swipe 3 0 2 0");
    OpenGiveup();
    Press(Giveup, "Retry");
    Press(Refill, "Close");
    // A long wait, so that the swap made before giving up has time to finish. It must not bring up
    // the continue popup over the start popup.
    game->Frames(1200);
    EXPECT_EQ(game->Widgets(), (Texts{"IngameWidget", Start}));
}

TEST_F(LevelPopupsTest, APreparedTutorialIsForgottenWithThePage) {
    OpenStartPopup(1);
    Press(Start, "Play");
    game->UntilWidget(Goal);
    ASSERT_TRUE(Global::TutorialMgr().IsExistTutorial());
    // The way back to the lobby is taken only when the page change into the level is over.
    game->Until([] { return !Global::PageMgr().IsTransitioning(); }, "the end of the transition");
    Screens::GoToLobby();
    game->UntilPage("LobbyPage");
    EXPECT_FALSE(Global::TutorialMgr().IsExistTutorial());
}

TEST_F(LevelPopupsTest, ALevelLeftWhileItsGoalsShowKeepsItsTutorialForTheNextStart) {
    OpenStartPopup(1);
    Press(Start, "Play");
    game->UntilWidget(Goal);
    // The player leaves the app while the goals show.
    RestartToLobby();
    // Still empty, so the tutorial was prepared but not recorded as seen and will come at the next
    // start.
    EXPECT_EQ(Do("record TUTORIAL")["record"]["_tutorialData"], "");
}

TEST_F(LevelPopupsTest, ALoginThatTheServerNoLongerKnowsLeadsToTheTitleOnlyOnceTheLevelIsOver) {
    UseServer();
    RestartToLobby();
    Do("start");
    // Set after the start, so the level begins with a working login and only later pushes are
    // refused.
    server.faults[PushRoute] = WireReply::Http(401, "{}");
    RunOutOfMoves();
    const int jewels = Jewels();
    // The moves are bought, and the push that tells the server of them is refused.
    Press(Continue, "Buy");
    Do("until engine USERTURN");
    game->Frames(60);
    EXPECT_FALSE(ShowsNotice("string_auth_dec"));
    EXPECT_EQ(State()["moves"], 5);
    EXPECT_LT(Jewels(), jewels);
    // The purchase is remembered as unsent. It drops to 0 below, once the new login has let the
    // push through.
    EXPECT_EQ(Account()["needSyncPost"], 1);

    RunOutOfMoves();
    // Giving up the attempt ends the level, and only then may the notice appear.
    Press(Continue, "Close");
    game->Until([this] { return ShowsNotice("string_auth_dec"); }, "the notice");
    server.faults.clear();
    AnswerNotice();
    game->UntilPage("LobbyPage");
    Drain();
    EXPECT_EQ(ServerProgress(), Progress());
    EXPECT_EQ(Account()["needSyncPost"], 0);
}

TEST_F(LevelPopupsTest, ALevelWonWhileTheLoginIsRefusedKeepsItsClearPopupAndTheNoticeFollowsIt) {
    UseServer();
    WriteLevel(1, EasyLevel);
    RestartToLobby();
    Do("start");
    server.faults[PushRoute] = WireReply::Http(401, "{}");
    const int jewels = Jewels();
    Do("play");
    game->UntilWidget(Clear);
    game->Frames(60);
    EXPECT_FALSE(ShowsNotice("string_auth_dec")) << "not over the clear popup";
    Press(Clear, "Double");
    WatchAd();
    // Covers both the clear reward and its doubling, earned while pushes were refused. The same
    // sum must survive the new login.
    const int earned = Jewels() - jewels;
    EXPECT_GT(earned, 0);
    Press(Clear, "After/Continue");

    // The next level's start popup comes, and the notice over it, before that level can begin.
    game->Until([this] { return ShowsNotice("string_auth_dec"); }, "the notice");
    EXPECT_TRUE(Shows(Start));
    server.faults.clear();
    AnswerNotice();
    game->UntilPage("LobbyPage");
    Drain();
    EXPECT_EQ(State()["level"], 2);
    EXPECT_EQ(Jewels(), jewels + earned);
    EXPECT_EQ(ServerProgress(), Progress());
}

TEST_F(LevelPopupsTest, APreparedTutorialIsForgottenWithItsLevelAndDestroyedOnceClosed) {
    OpenStartPopup(1);
    Press(Start, "Play");
    game->UntilWidget(Goal);
    auto& tutorials = Global::TutorialMgr();
    // Inactive objects are counted as well, so a popup that was only hidden, not destroyed, would
    // still show up.
    const auto popups = [] {
        return Platform::TheScene()
            .Root()
            .GetComponentsInChildren<TutorialPopupWidget>(Platform::Inactive::Include)
            .size();
    };
    // Asking for a level that has no tutorial drops the one prepared for level 1 together with its
    // popup. A frame passes before the objects are counted.
    tutorials.CheckIngameLevelTutorial(9999);
    game->Frames();
    EXPECT_FALSE(tutorials.IsExistTutorial());
    EXPECT_EQ(popups(), 0U);

    tutorials.CheckIngameLevelTutorial(1);
    // Closing the tutorial destroys its popup and records level 1 as seen, unlike dropping it
    // unshown.
    Press("TutorialPopupWidget", "Close");
    EXPECT_EQ(popups(), 0U);
    EXPECT_EQ(Do("record TUTORIAL")["record"]["_tutorialData"], "1");
}

} // namespace
} // namespace Tolva::Testing
