#include <map>

#include "board/BoardTypes.h"
#include "engine/CollectData.h"
#include "engine/GameState.h"
#include "platform/core/Random.h"
#include "support/BoardGame.h"

namespace Tolva::Testing {
namespace {

TEST(Goals, MalformedTextsAreRecognised) {
    for (const char* text : {"BA.C3:20", "LC:5", "MA:0", "ZZ:1", "BA.L2.C1:7"}) {
        EXPECT_TRUE(CollectData::IsWellFormed(text)) << text;
    }
    for (const char* text : {"", "BA", "B:3", ":3", "BA:", "BA:x", "BA.C:3", "BA.:3", "BA:99999999999"}) {
        EXPECT_FALSE(CollectData::IsWellFormed(text)) << text;
    }
}

TEST(Goals, EveryMatchingGoalCountsAtOnceAndShowsItOnLanding) {
    BoardGame game({.board = "1 1 2 1 # 3 3 4 3", .goals = "BA.C1:2-BA:10-BA.C2:5"});
    const auto& goals = GameState::Instance().collectTargets;
    game.Swipe({3, 0}, {2, 0});
    game.Frames(30);
    EXPECT_EQ(game.GoalLeft(0), -1);
    EXPECT_EQ(game.GoalLeft(1), 7);
    EXPECT_EQ(game.GoalLeft(2), 5);
    EXPECT_EQ(goals[1]->currentcount(), 10);

    game.Frames(120);
    EXPECT_EQ(goals[1]->currentcount(), 7);
    EXPECT_EQ(game.State(), E_EngineState::USERTURN);
}

TEST(Goals, BubbleAndCarpetGoalsAreCountedOnTheBoard) {
    BoardGame game;
    game.Build({.board = "bubble bubble 1+carpet pipe . 2+grass", .goals = "BK:50-YB:50"});
    EXPECT_EQ(game.GoalLeft(0), 2);
    EXPECT_EQ(game.GoalLeft(1), 4);
}

TEST(Goals, RainbowAndBringDownGoalsLoseTheirColour) {
    BoardGame game;
    game.Build({.board = "1", .goals = "BA.C3:1-BH.C2:1-BF.C4:6"});
    const auto& goals = GameState::Instance().collectTargets;
    EXPECT_EQ(goals[0]->GetIconPrefabString(), "NORMAL_3");
    EXPECT_NE(goals[0]->GetTargetIcon(), nullptr);
    EXPECT_EQ(goals[1]->targetcolor, CollectData::AnyColor);
    EXPECT_EQ(goals[2]->targetcolor, CollectData::AnyColor);
    EXPECT_EQ(GameState::Instance().bringdownRemain, 6);
}

TEST(ColourDraw, FavoursTheFirstColourByOne) {
    BoardGame game;
    game.Build({.board = "1", .drops = "0,0,5,0,5,0"});
    std::map<int, int> drawn;
    for (int i = 0; i < 10000; ++i) {
        ++drawn[GameState::Instance().PickColorFromDropTable()];
    }
    EXPECT_EQ(drawn.size(), 2U);
    EXPECT_NEAR(drawn[3], 6000, 200);

    game.Build({.board = "1", .drops = "0,0,0,0,0,0"});
    Platform::Random untouched = Platform::GameRandom();
    EXPECT_EQ(GameState::Instance().PickColorFromDropTable(), 1);
    EXPECT_EQ(Platform::GameRandom().Next(), untouched.Next());
}

TEST(ColourDraw, GoalFirstTakesAnOpenGoalThatCanDrop) {
    BoardGame game;
    game.Build({.board = "1", .goals = "BA.C1:0-BA.C2:5-BA:5-BA.C4:5", .drops = "9,0,9,9,9,0"});
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(GameState::Instance().PickColorFromDropTableCollectDataFirst(), 4);
    }
    game.Build({.board = "1", .goals = "BA:5-BG:1"});
    EXPECT_EQ(GameState::Instance().PickColorFromDropTableCollectDataFirst(), 0);
}

} // namespace
} // namespace Tolva::Testing
