/*
 * Checks how a match is found from one cell and what resolving it leaves behind: the special
 * block, the score, the combo and the spread of carpet. Resolve sets the combo in the shared
 * GameState, hands the result of BoardUtil::FindMatch to MatchUtil::HandleMatch and returns the
 * score. A board set up with Build keeps its standing match until then, so a test can build the
 * same board again and compare two scores.
 */
#include "board/Board.h"
#include "board/blocks/BlockBase.h"
#include "engine/BoardUtil.h"
#include "engine/ColorBombUtil.h"
#include "engine/GameState.h"
#include "engine/MatchUtil.h"
#include "support/BoardGame.h"

namespace Tolva::Testing {
namespace {

using enum E_Blocktype;

/// A match that stands on a board, found from one cell and resolved as the player's own.
struct ShapeCase {
    const char* name;
    const char* board;
    Vec2Int foundFrom;
    E_Blocktype made;
    // Left empty for NONE, where it is not read. A special stays at the cell the search began
    // from, except that a bomb moves to its corner or junction and a covered cell passes it on to
    // an uncovered one.
    Vec2Int madeAt;
    // Can exceed the number of cells: the board of the bomb with a square has six 1s but scores 8,
    // because cells that the L shares with the square count more than once.
    int scoredBlocks;
};

// clang-format off
const ShapeCase Shapes[] = {
    {"row of three",             "1 1 1 2",                         {0, 0}, NONE,       {},     3},
    {"row of four",              "1 1 1 1",                         {2, 0}, VERTICAL,   {2, 0}, 4},
    {"column of four",           "1 / 1 / 1 / 1",                   {0, 1}, HORIZONTAL, {0, 1}, 4},
    {"five keeps its origin",    "1 1 1 1 1",                       {0, 0}, RAINBOW,    {0, 0}, 5},
    {"five beats a crossing",    "2 3 1 / 3 2 1 / 1 1 1 1 1",       {2, 0}, RAINBOW,    {2, 0}, 7},
    {"L moves to its corner",    "1 2 3 / 1 3 2 / 1 1 1",           {2, 0}, BOMB,       {0, 0}, 5},
    {"T moves to its junction",  "1 1 1 / 2 1 3 / 3 1 2",           {1, 0}, BOMB,       {1, 2}, 5},
    {"square",                   "1 1 / 1 1",                       {1, 1}, BOOMERANG,  {1, 1}, 4},
    {"square swallows a run",    "1 1 2 / 1 1 1",                   {0, 0}, BOOMERANG,  {0, 0}, 5},
    {"four ignores a square",    "1 1 2 3 / 1 1 1 1",               {0, 0}, VERTICAL,   {0, 0}, 4},
    {"a bomb's square scores",   "1 2 3 / 1 1 2 / 1 1 1",           {0, 0}, BOMB,       {0, 0}, 8},
    {"a cover moves the origin", "1 1+ice 1 1",                     {1, 0}, VERTICAL,   {0, 0}, 4},
    {"all covered only pops",    "1+ice 1+rope 1+ice 1+rope",       {1, 0}, NONE,       {},     4},
};
// clang-format on

int ScoreBase(E_Blocktype made) {
    if (made == NONE) return 20;
    return made == RAINBOW ? 40 : 30;
}

/// Resolves the match through `cell` at the given combo and returns the level's score.
int Resolve(BoardGame& game, Vec2Int cell, int combo, bool isUserSwap = true) {
    GameState& state = GameState::Instance();
    state.isCountingCombo = true;
    state.SetCurrentCombo(combo);
    MatchUtil::HandleMatch(BoardUtil::FindMatch(game.TheBoard(), game.Cell(cell)), isUserSwap);
    return state.CurrentScore;
}

TEST(Match, EachShapeMakesItsSpecialAndItsScore) {
    BoardGame game;
    for (const ShapeCase& shape : Shapes) {
        SCOPED_TRACE(shape.name);
        game.Build({.board = shape.board});
        const int singleScore = Resolve(game, shape.foundFrom, 1);

        const std::vector<BlockBase*> specials = game.TheBoard().GetSpecialBlocks();
        ASSERT_EQ(specials.size(), shape.made == NONE ? 0U : 1U);
        if (shape.made != NONE) {
            EXPECT_EQ(specials[0]->type, shape.made);
            EXPECT_EQ(specials[0], game.Cell(shape.madeAt).block);
        }

        // Only the match's own share of the score grows with the combo.
        game.Build({.board = shape.board});
        // A row of three without a special gains 3 * 20 = 60 from combo 1 to 2, and a rainbow's
        // row gains 5 * 40 = 200. The subtraction drops whatever does not depend on the combo.
        EXPECT_EQ(Resolve(game, shape.foundFrom, 2) - singleScore,
                  shape.scoredBlocks * ScoreBase(shape.made));
    }
}

TEST(Match, GapsSpecialsAndSlimeBreakARun) {
    BoardGame game;
    for (const char* board : {"1 1 2 1", "1 1 . 1", "1 1 # 1", "1 1 V 1", "1 1 1+slime 1", "1 2 / 1 1"}) {
        SCOPED_TRACE(board);
        game.Build({.board = board});
        EXPECT_FALSE(MatchUtil::CheckMatch(BoardUtil::FindMatch(game.TheBoard(), game.Cell({0, 0}))));
        EXPECT_FALSE(BoardUtil::HasMatch(game.TheBoard(), game.Cell({0, 0})));
        EXPECT_EQ(Resolve(game, {0, 0}, 0, false), 0);
        EXPECT_EQ(GameState::Instance().CurrentCombo(), 0);
    }
}

TEST(Match, CascadesRaiseTheComboUpToItsCaps) {
    BoardGame game;
    const auto cascadeAt = [&game](int combo) {
        game.Build({.board = "1 1 1"});
        const int score = Resolve(game, {0, 0}, combo, false);
        EXPECT_EQ(GameState::Instance().CurrentCombo(), combo + 1);
        return score;
    };

    const int first = cascadeAt(0);
    EXPECT_TRUE(game.HasPlayed("sfx_block_match_combo_2"));
    // Passing 0 resolves at combo 1 and passing 3 at combo 4, so three blocks gain three steps of
    // 20 each, 180 in all. Passing 20 gains no more, though the counter itself still runs on to
    // 21.
    EXPECT_EQ(cascadeAt(3) - first, 3 * 60);
    EXPECT_EQ(cascadeAt(20) - first, 3 * 60);
    EXPECT_TRUE(game.HasPlayed("sfx_block_match_combo_8"));
}

TEST(Match, ARunIsNotLeftStandingWhenTheSearchMovesToALongerOne) {
    // The column lands in a row of three and a row of four at once, and squares join the two.
    BoardGame game({.board = R"(
        # # 1 # #
        # # 1 # #
        1 1 . 1 #
        # # . 1 1)"});
    // The two 1s of the column fall to (2, 1) and (2, 0), which completes four in row 1 and three
    // in row 0. All seven must go, and the one special stands at (2, 0).
    EXPECT_EQ(game.Picture(), "# # . # # / # # . # # / . . . . # / # # V . .");
}

TEST(Match, CarpetSpreadsFromAnyMatchedCell) {
    BoardGame game;
    game.Build({.board = "1 1 1+carpet 1 2", .goals = "YB:1"});
    // Four of the five cells are still bare, and the goal counts those rather than the 1 in its
    // sketch.
    EXPECT_EQ(game.GoalLeft(), 4);
    Resolve(game, {0, 0}, 0);
    game.Frames(60);
    EXPECT_EQ(game.Picture(), "V+carpet .+carpet .+carpet .+carpet 2");
    EXPECT_EQ(game.GoalLeft(), 1);
}

TEST(Match, ANewBoardHoldsNoMatchAndKeepsItsFixedColours) {
    std::string picture = "1 1 ? ? ? ? ? plate ?";
    for (int row = 1; row < Board::rowCount; ++row) {
        picture += " / ? ? ? ? ? ? ? ? ?";
    }
    BoardGame game;
    for (int round = 0; round < 5; ++round) {
        game.Build({.board = picture, .drops = "10,10,0,10,0,0"});
        EXPECT_TRUE(game.Picture().starts_with("1 1 "));
        EXPECT_EQ(game.Cell({8, 8}).block->color, 0);
        for (BoardCell* const cell : game.TheBoard().Cells()) {
            EXPECT_FALSE(BoardUtil::HasMatch(game.TheBoard(), *cell)) << game.Picture();
            EXPECT_NE(cell->block->color, 3);
        }
    }

    // One colour cannot be kept from matching, and two hardly can; the search must give up.
    game.Build({.board = picture, .drops = "10,10,0,0,0,0"});
    game.Build({.board = "? ? ?", .drops = "0,10,0,0,0,0"});
    // With colour 2 as the only one to draw, each arrangement matches, so the search reports
    // failure and leaves the blocks as they were.
    EXPECT_FALSE(BoardUtil::BreakPreMatch(game.TheBoard()));
    EXPECT_EQ(game.Picture(), "2 2 2");
}

TEST(Match, TheAreaScorerPrefersALineOfFiveToSmallerShapes) {
    BoardGame game;
    game.Build({.board = "1 1 2 1 1 / 1 1 2 1 1 / 1 1 1 1 1"});
    const auto layout = ColorBombUtil::FindBestLayout(game.TheBoard(), game.Cell({0, 0}), 5, 3, 1);
    EXPECT_EQ(layout.score, 7);
    // The thirteen 1s split into the bottom row of five and a two by two square above each of its
    // ends, 5 + 4 + 4 = 13.
    EXPECT_EQ(layout.shapes.size(), 3U);
}

} // namespace
} // namespace Tolva::Testing
