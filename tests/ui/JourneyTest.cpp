/*
 * Follows whole runs of a player from screen to screen: a first win, a loss with its retries, a
 * purchase without lives, and the last levels of the game. Each test strings presses and typed
 * commands together, so every step relies on the popup the one before it left open. Lives, jewels
 * and counts are checked along the way.
 */
#include <filesystem>

#include "ui/ScreenTest.h"

namespace Tolva::Testing {
namespace {

using Popups::Clear;
using Popups::Continue;
using Popups::Start;
constexpr const char* Title = "Popup/PopupBox/TitleRibbon/txt_Title";

using JourneyTest = ScreenTest;

TEST_F(JourneyTest, ANewPlayerSeesTheStoryWinsALevelAndFindsEverythingAgain) {
    // Removed before the restart so that the new run does not read this table; the lobby then
    // opens with the story.
    std::filesystem::remove(overlay.Path() / "ExcelTableDatas/Game/stages.json");
    WriteLevel(1, EasyLevel);
    Restart();
    game->UntilWidget("TitleWidget");
    game->UntilPage("LobbyPage");
    EXPECT_EQ(game->Widgets(), Texts{"EpisodePopupWidget"});
    const int jewels = Jewels();

    Press("LobbyWidget", "choice_2");
    Press(Start, "Play");
    game->UntilWidget("GameGoalPopupWidget");
    EXPECT_EQ(Lives(), 4);
    game->UntilWidget("TutorialPopupWidget");
    // The back key must not close the tutorial: the press on its OK button that follows still
    // needs it open.
    game->Back();
    Press("TutorialPopupWidget", "OK");
    Do("until engine USERTURN");
    Do("play");

    game->UntilWidget(Clear);
    EXPECT_EQ(TextOf(Clear, "Popup/Reward/Count"), "12") << "the reward and the two moves left";
    EXPECT_EQ(Jewels(), jewels + 12);
    EXPECT_EQ(Lives(), 5);
    Press(Clear, "Continue");
    EXPECT_EQ(TextOf(Start, Title), "Level 2");

    Press(Start, "Close");
    Press("LobbyWidget", "Settings");
    Press("SettingsPopupWidget", "Sound");
    // Taken after a win and a changed setting, then compared after a restart to show that the
    // progress was kept.
    const Json progress = Progress();

    RestartToLobby();
    EXPECT_EQ(Progress(), progress);
    EXPECT_EQ(game->Widgets(), Texts{"LobbyWidget"}) << "the story plays once";
    Press("LobbyWidget", "Settings");
    EXPECT_TRUE(Part("SettingsPopupWidget", "Popup/Sound/Off").IsActiveSelf());
    EXPECT_FALSE(Part("SettingsPopupWidget", "Popup/Music/Off").IsActiveSelf());
}

TEST_F(JourneyTest, ALoserContinuesLosesAgainRetriesAndGivesUp) {
    Do("start");
    const int jewels = Jewels();
    RunOutOfMoves();
    Press(Continue, "Buy");
    EXPECT_EQ(Jewels(), jewels - PriceOf(2));
    EXPECT_EQ(State()["moves"], 0) << "the moves come at the end of the effect";
    Do("until engine USERTURN");
    EXPECT_EQ(State()["moves"], 5);

    RunOutOfMoves();
    game->Back();
    game->UntilWidget(Start);
    Do("start");
    // Two starts have brought the lives from 5 to 3. The retry below costs one more and leaves 2,
    // while quitting costs nothing further.
    EXPECT_EQ(Lives(), 3);

    OpenGiveup();
    Press("GiveupPopupWidget", "Retry");
    Do("until engine USERTURN");
    EXPECT_EQ(game->Widgets(), Texts{"IngameWidget"}) << "the tutorial plays once";
    EXPECT_EQ(Lives(), 2);

    OpenGiveup();
    Press("GiveupPopupWidget", "Quit");
    game->UntilPage("LobbyPage");
    EXPECT_EQ(Lives(), 2);
    EXPECT_EQ(State()["level"], 1);
}

TEST_F(JourneyTest, APlayerWithoutLivesBuysMoreAndABoosterAndPlaysOn) {
    RestartToLobby();
    Do("level 8");
    SetLives(0);
    SetCount(101, 0);
    // Exactly enough for the lives and one booster pack, so ending at 0 shows that each was
    // charged once.
    SetJewels(PriceOf(3) + PriceOf(101));
    Press("LobbyWidget", "Play");
    Press(Start, "Play");
    Press("LifePopupWidget", "Buy");
    EXPECT_EQ(Lives(), 5);

    EXPECT_FALSE(CanPress(Start, "Booster_2")) << "still locked";
    Press(Start, "Booster_1");
    EXPECT_EQ(Jewels(), 0);
    EXPECT_EQ(CountOf(101), 3);
    // Drops earlier events, so the booster tag searched for below can only come from the start.
    game->TakeEvents();
    Do("start");
    EXPECT_EQ(CountOf(101), 2);
    EXPECT_NE(Json(TakeEvents("analytics")).dump().find("[BOOSTER_OLB]"), std::string::npos);
}

TEST_F(JourneyTest, AWinLeadsToTheReviewTheNextStoryOrTheEndOfTheGame) {
    // Level 11 closes the first stage and level 12 opens one with a story, so winning 11 leads on
    // to the episode popup.
    WriteTable("stages", Json::parse(R"([{"id": 1, "startLevel": 1, "endLevel": 11},
                                         {"id": 2, "startLevel": 12, "endLevel": 12, "isExistStageEvent": true}])"));
    WriteTable("common",
               Json::parse(R"([{"id": 1, "value": 5}, {"id": 2, "value": 30}, {"id": 3, "value": 11},
                                         {"id": 5, "value": 99}, {"id": 7, "value": 12}, {"id": 8, "value": 2}])"));
    WriteLevel(11, EasyLevel);
    WriteLevel(12, EasyLevel);
    RestartToLobby();
    Do("level 11");
    Do("start");
    Do("play");
    Press(Clear, "Close");
    // The start popup has to wait: the review popup comes first, and the story after it.
    EXPECT_FALSE(Shows(Start));
    Press("ReviewUsPopupWidget", "Sure");
    EXPECT_FALSE(Shows(Start));
    EXPECT_TRUE(TakeEvents("link").empty()) << "the server gave no link";
    game->UntilWidget("EpisodePopupWidget");

    Do("start");
    Do("play");
    Press(Clear, "Continue");
    Press("ComingSoonPopupWidget", "OK");
    game->UntilPage("LobbyPage");
    EXPECT_EQ(TextOf("LobbyWidget", "Play/txt"), "Coming soon");
    // No level is left, so the start is refused, and the refusal costs no life.
    EXPECT_EQ(game->Run("start")["ok"], false);
    EXPECT_EQ(Lives(), 5);
}

} // namespace
} // namespace Tolva::Testing
