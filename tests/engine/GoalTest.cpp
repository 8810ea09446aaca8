/*
 * Checks the goals of a level and the weighted draw of block colours. Goal texts are parsed into
 * targets held by the game state, which the board then counts down while a move is played. The
 * draw reads the level's drop weights from the same state, so each case builds a level first and
 * then asks for colours.
 */
#include <map>
#include <set>

#include "board/BoardTypes.h"
#include "board/level/GameLevelData.h"
#include "engine/CollectData.h"
#include "engine/GameState.h"
#include "platform/core/Random.h"
#include "support/BoardGame.h"

namespace Tolva::Testing {
namespace {

TEST(Goals, MalformedTextsAndUnknownKindsAreRecognised) {
    // Only the shape is judged here, so the unknown kind ZZ passes. Unknown kinds are the business
    // of NamesKnownKind below.
    for (const char* text : {"BA.C3:20", "LC:5", "MA:0", "ZZ:1", "BA.L2.C1:7"}) {
        EXPECT_TRUE(CollectData::IsWellFormed(text)) << text;
    }
    // The last text has the right shape, but its number does not fit an int.
    for (const char* text : {"", "BA", "B:3", ":3", "BA:", "BA:x", "BA.C:3", "BA.:3", "BA:99999999999"}) {
        EXPECT_FALSE(CollectData::IsWellFormed(text)) << text;
    }
    for (const char* text : {"BN:1", "LC.C2:5", "TB:1", "YB:1", "MA:0"}) {
        EXPECT_TRUE(CollectData::NamesKnownKind(text)) << text;
    }
    for (const char* text : {"BZ:3", "Ba:3", "LD:1", "TC:1", "YC:1", "MB:1", "ZA:1", "bA:1"}) {
        EXPECT_FALSE(CollectData::NamesKnownKind(text)) << text;
    }
}

TEST(Goals, EveryMatchingGoalCountsAtOnceAndShowsItOnLanding) {
    BoardGame game({.board = "1 1 2 1 # 3 3 4 3", .goals = "BA.C1:2-BA:10-BA.C2:5"});
    const auto& goals = GameState::Instance().collectTargets;
    // The swipe makes 1 1 1 2 and clears three blocks of colour 1. The goal for that colour goes
    // from 2 to -1 and the one for any colour from 10 to 7, while colour 2 stays at 5.
    game.Swipe({3, 0}, {2, 0});
    game.Frames(30);
    EXPECT_EQ(game.GoalLeft(0), -1);
    EXPECT_EQ(game.GoalLeft(1), 7);
    EXPECT_EQ(game.GoalLeft(2), 5);
    // What is left falls at once, but the shown count waits until the collected blocks have
    // landed.
    EXPECT_EQ(goals[1]->currentcount(), 10);

    game.Frames(120);
    EXPECT_EQ(goals[1]->currentcount(), 7);
    EXPECT_EQ(game.State(), E_EngineState::USERTURN);
}

TEST(Goals, BubbleAndCarpetGoalsAreCountedOnTheBoard) {
    BoardGame game;
    game.Build({.board = "bubble bubble 1+carpet pipe . 2+grass", .goals = "BK:50-YB:50"});
    // The 50 in the level text is replaced by what the board holds: two bubbles, and four cells
    // still to be carpeted, which fits six cells less the carpeted one and the pipe.
    EXPECT_EQ(game.GoalLeft(0), 2);
    EXPECT_EQ(game.GoalLeft(1), 4);
}

TEST(Goals, ACountAtTheEndOfTheIntegersIsHeldWithinReach) {
    // A bubble goal keeps the file's count until the board counts its bubbles, and a new bubble adds one.
    for (const char* goals : {"BK:2147483647", "BA:2147483647"}) {
        SCOPED_TRACE(goals);
        BoardGame game;
        game.Build({.board = "1 2 1", .goals = goals});
        const auto& goal = GameState::Instance().collectTargets.front();
        // Adding 1 to 2147483647 would overflow, so the count must have been limited before this
        // call.
        goal->AddToCounts(1);
        goal->AddToCounts(-2);
        EXPECT_LE(goal->currentcount(), 1'000'001);
    }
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
    // The weights add up to 10. Colour 3 gets six of the ten values and colour 5 four, since the
    // first colour also takes the value equal to its weight.
    EXPECT_NEAR(drawn[3], 6000, 200);

    // Without any weight the answer is colour 1, and no number is drawn, so the random stream
    // stays in step.
    game.Build({.board = "1", .drops = "0,0,0,0,0,0"});
    Platform::Random untouched = Platform::GameRandom();
    EXPECT_EQ(GameState::Instance().PickColorFromDropTable(), 1);
    EXPECT_EQ(Platform::GameRandom().Next(), untouched.Next());
}

TEST(ColourDraw, TheLevelKnowsWhichColoursTheDrawCanGive) {
    // The extra value for the first colour can use up the range: with weights 1 and 1 both values
    // go to colour 2, and colour 3 is never drawn. Negative weights lower the running sum, so in
    // "-5,10,0,0,0,10" colour 2 takes 0 to 5 and colour 6 takes 6 to 14.
    const struct {
        const char* drops;
        std::set<int> colors;
    } cases[] = {
        {"0,0,0,0,0,0", {1}},
        {"0,0,10,0,0,0", {3}},
        {"0,1,1,0,0,0", {2}},
        {"10,-10,10,0,0,0", {1}},
        {"-10,10,0,0,0,0", {1}},
        {"-5,10,0,0,0,10", {2, 6}},
        {"10,10,10,10,10,-5", {1, 2, 3, 4, 5}},
    };
    BoardGame game;
    for (const auto& [drops, colors] : cases) {
        game.Build({.board = "1", .drops = drops});
        const std::vector<int> drawable = GameState::Instance().leveldata->DrawableColors();
        EXPECT_EQ(std::set(drawable.begin(), drawable.end()), colors) << drops;
        std::set<int> drawn;
        // The rarest colour in the table has 4 chances in 45, so 2000 draws find it all but
        // certainly.
        for (int i = 0; i < 2000; ++i) drawn.insert(GameState::Instance().PickColorFromDropTable());
        EXPECT_EQ(drawn, colors) << drops;
    }
}

TEST(ColourDraw, GoalFirstTakesAnOpenGoalThatCanDrop) {
    BoardGame game;
    // The first goal is already met, the second has weight 0 and the third names no colour, which
    // leaves colour 4.
    game.Build({.board = "1", .goals = "BA.C1:0-BA.C2:5-BA:5-BA.C4:5", .drops = "9,0,9,9,9,0"});
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(GameState::Instance().PickColorFromDropTableCollectDataFirst(), 4);
    }
    game.Build({.board = "1", .goals = "BA:5-BG:1"});
    // Zero means that no open goal asks for a colour.
    EXPECT_EQ(GameState::Instance().PickColorFromDropTableCollectDataFirst(), 0);
}

} // namespace
} // namespace Tolva::Testing
