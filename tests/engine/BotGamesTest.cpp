/*
 * Lets the bot play, both to put random levels under load and to check its choice of moves. The
 * random cases build a level from a seed, play it through and have the board inspected on the way.
 * The fixed cases offer small boards where the right move is known.
 */
#include "drive/levels/RandomLevel.h"
#include "engine/GameEngine.h"
#include "platform/core/Random.h"
#include "support/BoardGame.h"

namespace Tolva::Testing {
namespace {

using enum E_EngineState;

/// Each case plays its own run of seeds, so that they can run side by side.
class RandomBoards : public testing::TestWithParam<int> {};

TEST_P(RandomBoards, EveryTurnSettlesOnASoundBoard) {
    constexpr int LevelsPerCase = 6;
    BoardGame game;
    for (int i = 0; i < LevelsPerCase && !HasFailure(); ++i) {
        // Case 2 plays seeds 12 to 17, so the six cases cover 0 to 35 without overlap.
        const int seed = GetParam() * LevelsPerCase + i;
        const Drive::LevelSketch level = Drive::MakeRandomLevel(seed);
        SCOPED_TRACE("seed " + std::to_string(seed) + "\n" + level.board + level.systems);
        // The game's own draws are seeded too; with the level alone, a failing seed could not be
        // replayed.
        Platform::GameRandom() = Platform::Random(seed);
        game.Start(level);
        EXPECT_NO_THROW(game.Player().PlayAndInspect());
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomBoards, testing::Range(0, 6));

TEST(Bot, GoesForTheGoal) {
    struct Case {
        const char* goals;
        const char* board;
        const char* missions = "";
    };
    // Of the two moves, only that on the right serves the goal.
    const Case cases[] = {
        {"BA.C3:9", "1 1 2 1 # 3 3 4 3"},
        {"BG:1", "1 1 2 1 box 3 3 4 3"},
        {"LC:1", "1 1 2 1 # 3+ice 3 4 3"},
        {"YB:1", "1 1 2 1 # 3+carpet 3 4 3"},
        {"MA:1", "1+grass 1 2 1 # 3+grass 3 4 3", "C=5.8:1:1"},
        {"BF:1", "# # # # # drop / 1 1 2 1 # 3+exit 3 4 3"},
    };
    BoardGame game;
    for (const Case& test : cases) {
        game.Start({.board = test.board, .goals = test.goals, .missions = test.missions});
        // The goal must fall, whatever its kind, so the same check serves all six rows.
        const int before = game.GoalLeft();
        game.Player().MakeBotMove();
        game.Settle();
        EXPECT_LT(game.GoalLeft(), before) << test.goals;
    }
}

TEST(Bot, CombinesSpecialsAndLeavesTheRandomStreamAlone) {
    BoardGame game({.board = "1 2 3 4 5 1 / 3 4 B H 2 3 / 5 1 2 3 4 5 / 1 1 4 1 2 3", .goals = "BA:30"});
    // A copy of the stream as it stands. If choosing a move drew a number, the next values of copy
    // and original would differ.
    Platform::Random untouched = Platform::GameRandom();
    const std::string before = game.Picture();
    ASSERT_TRUE(Drive::ChooseMove(game.TheBoard()));
    EXPECT_EQ(Platform::GameRandom().Next(), untouched.Next());
    EXPECT_EQ(game.Picture(), before);

    // The state is read before the board settles, while the bomb and the rocket beside it are
    // still being combined.
    game.Player().MakeBotMove();
    EXPECT_EQ(game.State(), COMBINE);
}

} // namespace
} // namespace Tolva::Testing
