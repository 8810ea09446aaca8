/*
 * Lets a bot play from the first launch to the end of level 60 while an auditor looks on after
 * every frame and keeps a tally of what happened. The tally is then compared with what a whole
 * campaign must show, and a second launch checks that the progress and the jewels were saved.
 */
#include <map>

#include "abuse/play/Auditor.h"
#include "drive/BoardPlayer.h"
#include "support/GameTest.h"

namespace Tolva::Testing {
namespace {

using CampaignTest = GameTest;

TEST_F(CampaignTest, OnePlayerGoesFromTheFirstLaunchToTheComingSoonNotice) {
    constexpr int LastLevel = 60;
    constexpr int MostAttempts = 40;
    Abuse::Auditor auditor(Launch());
    game->afterFrame = [&] { auditor.AfterFrame(); };
    Drive::BoardPlayer player(*game);

    std::map<int, int> attempts;
    while (Do("onward")["finished"] == false) {
        const int level = State()["level"];
        // The count rises before the level is played, so the 41st try at one level ends the test.
        ASSERT_LE(++attempts[level], MostAttempts) << "level " << level << " is too hard for the bot";
        ASSERT_NO_THROW(player.PlayAndInspect()) << "level " << level;
    }

    // The map has one entry for each level met, however many tries it took.
    EXPECT_EQ(attempts.size(), LastLevel);
    EXPECT_EQ(auditor.tally["opened GameClearPopupWidget"], LastLevel);
    EXPECT_EQ(auditor.tally["opened EpisodePopupWidget"], 6);
    EXPECT_EQ(auditor.tally["opened ReviewUsPopupWidget"], 1);
    EXPECT_GT(auditor.tally["ads shown"], 0);
    RecordProperty("attempts", auditor.tally["opened GameGoalPopupWidget"]);

    const int jewels = State()["jewels"];
    Launch();
    EXPECT_EQ(Do("onward")["finished"], true);
    EXPECT_EQ(State()["level"], LastLevel + 1);
    EXPECT_EQ(State()["jewels"], jewels);
}

} // namespace
} // namespace Tolva::Testing
