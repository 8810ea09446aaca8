/*
 * Checks that the stock of lives stays right across killed processes and a clock that is set back,
 * with the real game driven through its own screens. A test brings the stock to a known count,
 * earns or spends a life, and reads the count from the game's state again. Where a kill matters,
 * KillAndRestart drops the running game first, so the second reading rests on what had been
 * written by then.
 */
#include <functional>
#include <string>
#include <tuple>

#include "data/user/UserManager.h"
#include "framework/Global.h"
#include "ui/ScreenTest.h"

namespace Tolva::Testing {
namespace {

using Popups::Clear;
using Popups::Giveup;
using Popups::Goal;
using Popups::Refill;
using Popups::Start;

class LivesTest : public ScreenTest {
protected:
    /// Kills the game where it stands and starts it again on what it had written.
    void KillAndRestart() {
        Kill();
        RestartToLobby();
    }
};

TEST_F(LivesTest, AClockPutBackMakesThePlayerWaitAtMostOnePeriod) {
    RestartToLobby();
    Do("clock 86400");
    Do("start");
    EXPECT_EQ(Lives(), 4) << "spent from a full stock, so the period starts a day ahead";

    // Clock steps add up: a day forward, then 84,500 seconds back, leaves the time 1,900 seconds
    // past the start but almost a day before the life was spent.
    Do("clock " + std::to_string(-86400 + 1900));
    Do("show Popup/LifePopupWidget");
    game->Frames();
    EXPECT_LE(TextOf(Refill, "Popup/Clock/Time"), "30:00");
    EXPECT_EQ(Lives(), 4);
    Do("clock 1800");
    game->Frames();
    EXPECT_EQ(Lives(), 5);
}

TEST_F(LivesTest, TheLifeThatAWinGivesBackOutlivesAKill) {
    WriteLevel(1, EasyLevel);
    Do("start");
    Do("play");
    game->UntilWidget(Clear);
    KillAndRestart();
    EXPECT_EQ(Lives(), 5);
    EXPECT_EQ(State()["level"], 2);
}

TEST_F(LivesTest, TheLifeOfAnAdOutlivesAKill) {
    RestartToLobby();
    SetLives(0);
    Global::UserMgr().SaveLocalData(false); // so that only the ad's life is in question
    Press("LobbyWidget", "Lives/Add");
    Press(Refill, "Ad");
    WatchAd();
    EXPECT_EQ(Lives(), 1);
    KillAndRestart();
    EXPECT_EQ(Lives(), 1);
}

TEST_F(LivesTest, TheLifeOfALevelStartedAgainInPlaceStaysSpentThroughAKill) {
    // Neither way enters a page, so nothing but the spend itself writes the life.
    const std::tuple<const char*, std::function<void()>> restarts[] = {
        {"a give-up retry",
         [&] {
             OpenGiveup();
             Press(Giveup, "Retry");
         }},
        {"the start popup after the moves ran out",
         [&] {
             RunOutOfMoves();
             Press("ContinuePopupWidget", "Close");
             Press(Start, "Play");
         }},
    };
    for (const auto& [how, restart] : restarts) {
        SCOPED_TRACE(how);
        RestartToLobby();
        // The second round comes in with the 3 lives left by the first; the stock must stand at 5
        // here for two spends to leave 3 again.
        Global::UserMgr().AddLife(5);
        Do("start");
        restart();
        game->UntilWidget(Goal);
        EXPECT_EQ(Lives(), 3) << "one life for the first attempt, one for the second";
        KillAndRestart();
        EXPECT_EQ(Lives(), 3);
    }
}

} // namespace
} // namespace Tolva::Testing
