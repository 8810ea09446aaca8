/*
 * Plays hits, merges and obstacle turns on small boards written as text, then compares what is
 * left. Build lays out the board and goals, a call on a block, tile or board starts the action,
 * and Rest gives the board's text once falls and matches have run their course. The text lists
 * rows from the top, whereas Block and Cell count them from the bottom. Pops play out over frames,
 * so a check placed before Rest sees pieces still in progress.
 */
#include "board/BoardTest.h"
#include "board/blocks/ToyBallBlock.h"
#include "board/covers/BlockLayeredBase.h"
#include "board/tiles/TileBase.h"
#include "board/tiles/TileLayeredBase.h"

namespace Tolva::Testing {
namespace {

using Hits = BoardTest;

// Wood breaks beside a match but not beside a skill, while a box loses a layer to both. Ice takes
// after the piece under it: on wood it breaks beside a match, on a plain block it does not.
TEST_F(Hits, EachPieceAnswersToTheCausesOfItsKind) {
    const struct {
        std::string piece;
        std::string afterMatchBeside;
        std::string afterSkillBeside;
        std::string afterDirectHit;
        // Points come with the last layer: grass.L2 hit once scores 0, single grass 50.
        int directScore;
    } cases[] = {
        {"2", "2", "2", ".", 0},
        {"2+grass.L2", "2+grass.L2", "2+grass.L2", ".+grass", 0},
        {"2+grass", "2+grass", "2+grass", ".", 50},
        {"2+carpet", "2+carpet", "2+carpet", ".+carpet", 0},
        {"box.L2", "box", "box", "box", 0},
        {"box+grass", ".+grass", ".+grass", ".+grass", 100},
        {"wood", ".", "wood", ".", 100},
        {"shield", ".", "shield", ".", 50},
        {"bubble", ".", "bubble", ".", 20},
        {"gamcho", ".", "gamcho", ".", 20},
        {"drop", "drop", "drop", "drop", 0},
        {"2+ice", "2+ice", "2+ice", "2", 20},
        {"2+rope.L3", "2+rope.L3", "2+rope.L3", "2+rope.L2", 0},
        {"2+slime", "2", "2", "2", 100},
        {"wood+ice", "wood", "wood+ice", "wood", 20},
        {"drop+rope", "drop+rope", "drop+rope", "drop", 100},
        {"B+ice", "B+ice", "B+ice", "B", 20},
    };
    for (const auto& [piece, afterMatchBeside, afterSkillBeside, afterDirectHit, directScore] : cases) {
        SCOPED_TRACE(piece);
        game.Build({.board = "1 " + piece});
        Block(0).SetPop(true, false);
        EXPECT_EQ(Rest(), ". " + afterMatchBeside);

        game.Build({.board = "1 " + piece});
        Block(0).SetPopBySkill();
        EXPECT_EQ(Rest(), ". " + afterSkillBeside);

        // The second hit falls into the pop delay of the first.
        game.Build({.board = piece});
        Block(0).SetPopByHammer();
        Block(0).SetPopByHammer();
        EXPECT_EQ(Rest(), afterDirectHit);
        EXPECT_EQ(Score(), directScore);
    }
}

// Each piece has two layers. The first round changes pictures and plays sounds but leaves 9 + 9 =
// 18 goals open; the second brings each goal to 8.
TEST_F(Hits, DamageShowsAndOnlyTheLastHitCounts) {
    game.Build({.board = "wood.L2 1+ice.L2 .+grass.L2", .goals = "BI:9-LC:9"});
    const BlockBase& wood = Block(0);
    const BlockLayeredBase& ice = *Block(1).layered;
    const TileLayeredBase& grass = *game.Cell({2, 0}).tile->layered;
    const auto shown = [&] { return Showing(wood) + " " + Showing(ice) + " " + Showing(grass); };
    const auto hitAll = [&] {
        Block(0).SetPopByHammer();
        Block(1).SetPopByHammer();
        game.Cell({2, 0}).tile->SetPop();
    };

    hitAll();
    // Read before a frame passes, so the pop is still showing. After 90 frames the idle carries
    // the number of layers left.
    EXPECT_EQ(shown(), "WOODBOXPOP_2 ICEPOP_2 HIDDENTILEPOP_2");
    game.Frames(90);
    EXPECT_EQ(shown(), "WOODBOXIDLE_1 ICEIDLE_1 HIDDENTILEIDLE_1");
    EXPECT_EQ(game.GoalLeft(0) + game.GoalLeft(1), 18);
    for (const char* sound :
         {"sfx_obstacle_wooden_box_destroy", "sfx_obstacle_ice_destroy", "sfx_obstacle_grass_tile_break"}) {
        EXPECT_TRUE(game.HasPlayed(sound)) << sound;
    }

    hitAll();
    EXPECT_EQ(Rest(), ". 1 .");
    EXPECT_EQ(game.GoalLeft(0), 8);
    EXPECT_EQ(game.GoalLeft(1), 8);
}

// A make animation that ends while its block is still invincible would never be followed by the idle.
TEST_F(Hits, ANewPieceEndsUpInItsIdle) {
    const struct {
        std::string board;
        std::string idle;
    } merges[] = {{"1 1 1 1", "BOMB2IDLEVERTICAL"},
                  {"1 / 1 / 1 / 1", "BOMB2IDLEHORIZONTAL"},
                  {"1 1 / 1 1", "PLANEIDLE"},
                  {"1 # # / 1 # # / 1 1 1", "BOMBIDLE"},
                  {"1 1 1 1 1", "WILDIDLE"}};
    for (const auto& [board, idle] : merges) {
        game.Build({.board = board});
        // The bottom-left cell belongs to each of the five shapes, so reporting a swap there
        // starts the merge without a real swap.
        TheBoard().onSwapComplete(game.Cell({0, 0}));
        game.Frames(120);
        EXPECT_EQ(Showing(*TheBoard().GetSpecialBlocks().at(0)), idle) << board;
    }

    game.Build({.board = "bubble 1 # truck.S1.C2 3 4"});
    TheBoard().RunPreUserTurnObstacles();
    Block(3).SetPopByHammer();
    TheBoard().RunObstacle();
    game.Frames(120);
    EXPECT_EQ(Showing(Block(1)), "SANDIDLE");
    EXPECT_EQ(Showing(Block(3)), "IDLE");
}

TEST_F(Hits, TheTrialPopsTakeOneColourOrEverything) {
    game.Build({.board = "1 2 1 3"});
    GameBoardManager::Instance().PopColor(1);
    EXPECT_EQ(Rest(), ". 2 . 3");
    GameBoardManager::Instance().PopAll();
    EXPECT_EQ(Rest(), ". . . .");
}

TEST_F(Hits, ANormalBlockScoresOnlyWhenASkillPopsIt) {
    game.Build({.board = "1 2"});
    Block(0).SetPop(true, false);
    Block(1).SetPopBySkill();
    EXPECT_EQ(Score(), 20);
}

// Row 1 is the upper row. Without its rope the 1 drops, and without the slime three 2s stand in
// line and match unswapped.
TEST_F(Hits, AFreedBlockFallsOrMatches) {
    game.Build({.board = "1+rope # # # # / . # 2 2+slime 2"});
    Block(0, 1).SetPopByHammer();
    Block(3, 0).SetPopByHammer();
    EXPECT_EQ(Rest(), ". # # # # / 1 # . . .");
}

TEST_F(Hits, CarpetIsLaidOnceAndNeverOnGrass) {
    game.Build({.board = "1 2+grass 3", .goals = "YB:1"});
    for (const int col : {0, 0, 1}) game.Cell({col, 0}).tile->SetCarpet();
    EXPECT_EQ(Rest(), "1+carpet 2+grass 3");
    EXPECT_EQ(Score(), 200);
    // The goal text says 1, but the 2 left matches the three tiles less the one carpet laid.
    EXPECT_EQ(game.GoalLeft(), 2);
}

// Blocks are hidden both before and after their hit. A pop that waited for an animation cut off by
// hiding would leave its block on the board.
TEST_F(Hits, AHiddenBlockIsStillRetired) {
    game.Build({.board = "1 2+ice 3"});
    Block(0).SetVisible(false);
    Block(1).SetVisible(false);
    for (const int col : {0, 1, 2}) Block(col).SetPopByHammer();
    Block(2).SetVisible(false);
    EXPECT_EQ(Rest(), ". 2 .");
}

TEST_F(Hits, ABlockThatHasLeftIgnoresThem) {
    game.Build({.board = "V 1+ice", .goals = "BD:9-LC:9"});
    // The pointers are taken up front, so the later calls reach the same blocks after SetTerminate
    // has taken them off the board.
    for (BlockBase* block : {&Block(0), &Block(1)}) {
        block->SetTerminate(false);
        block->SetPopBySkill();
        block->SetHoldBySkill();
    }
    EXPECT_EQ(Rest(), ". .");
    EXPECT_EQ(game.GoalLeft(0) + game.GoalLeft(1), 18);
    EXPECT_EQ(Score(), 0);
}

// Two layers still count as one rainbow: the goal goes from 9 to 8.
TEST_F(Hits, ARainbowIsHeldForItsSkillAndCountedOnce) {
    game.Build({.board = "R.L2 1 2 1", .goals = "BH:9"});
    Block(0).SetPopBySkill();
    EXPECT_EQ(Block(0).GeneralState(), E_BlockState::HOLDINGBYSKILL);
    EXPECT_TRUE(Rest().starts_with("."));
    EXPECT_EQ(game.GoalLeft(), 8);
}

TEST_F(Hits, BonusBombsWaitForTheEngine) {
    for (const E_Blocktype kind : {E_Blocktype::BONUSBOMB, E_Blocktype::BIGBONUSBOMB}) {
        // The unused cells keep V out of reach, so its survival shows that the blast stays local.
        game.Build({.board = ". 1 # # # V"});
        game.Cell({0, 0}).PlaceBlock(*GameBoardManager::Instance().AllocBlock(kind));
        EXPECT_FALSE(game.Cell({0, 0}).IsPoppable());
        EXPECT_TRUE(TheBoard().CheckAndPopBonusBomb());
        EXPECT_EQ(Rest(), ". . # # # V");
        EXPECT_FALSE(TheBoard().CheckAndPopBonusBomb());
    }
}

TEST_F(Hits, AToyBallRollsToTheEdgeAndHitsWhatItPasses) {
    game.Build({.board = "3 . 1 wood.L2 2 # 3"});
    ToyBallBlock ball;
    game.Cell({1, 0}).PlaceBlock(ball);
    ball.SetPopByLineRemove(false, {1, 0});
    // The test advances the ball itself, a sixtieth of a second per pass. It rolls right from
    // column 1, takes one layer off the wood, and stops short of the 3 behind the unused cell.
    game.RunUntil([&] {
        ball.UpdateMe(1.0F / 60);
        return ball.IsReadyToDisposeState();
    });
    EXPECT_EQ(Rest(), "3 . . wood . # 3");
}

using Obstacles = BoardTest;

TEST_F(Obstacles, APlateCountsEveryHitAndFreesItsFourCellsAtTheLast) {
    game.Build({.board = "1 # / plate+ice . / . .", .goals = "BM:9"});
    // Six hits spread over the four cells lower the goal from 9 to 3. The seventh frees the cells,
    // and the eighth no longer counts.
    for (int hit = 0; hit < 6; ++hit) Block(hit % 2, hit / 3).SetPopByHammer();
    EXPECT_EQ(Rest(), "1 # / plate+ice plate+ice / plate+ice plate+ice");
    EXPECT_EQ(game.GoalLeft(), 3);

    Block(1, 0).SetPopByHammer();
    Block(1, 0).SetPopByHammer();
    EXPECT_EQ(Rest(), ". # / . . / 1 .");
    EXPECT_EQ(game.GoalLeft(), 2);
    EXPECT_EQ(Score(), 0);
}

// The group takes in the gamcho with three layers, the one under ice and those beyond the 1. The
// one marked C2 stays.
TEST_F(Obstacles, AKilledGamchoTakesItsWholeGroupAndCountsOnce) {
    game.Build({.board = "gamcho.L2 gamcho gamcho.C2 gamcho.L3 1 gamcho+ice", .goals = "BN:9"});
    Block(0).SetPopByHammer();
    EXPECT_EQ(Rest(), "gamcho gamcho gamcho gamcho.L3 1 gamcho+ice");
    Block(0).SetPopByHammer();
    EXPECT_EQ(Rest(), ". . gamcho . 1 .");
    EXPECT_EQ(game.GoalLeft(), 8);
    EXPECT_EQ(Score(), 20);
}

// An empty cell is taken before a 1, a 1 before V, and H before a 1 under ice. Pipes and boxes are
// not taken at all.
TEST_F(Obstacles, OneBubbleSpreadsOntoTheCheapestNeighbour) {
    const struct {
        const char* before;
        const char* after;
    } cases[] = {
        {"1 bubble # bubble .", "1 bubble # bubble bubble"},
        {"V bubble # bubble 1", "V bubble # bubble bubble"},
        {"1+ice bubble H 2", "1+ice bubble bubble 2"},
        {"pipe bubble box", "pipe bubble box"},
    };
    for (const auto& [before, after] : cases) {
        game.Build({.board = before, .goals = "BK:1-BA:9"});
        // The string_view makes this compare characters; two plain pointers would compare
        // addresses.
        EXPECT_EQ(TheBoard().RunPreUserTurnObstacles(), std::string_view(before) != after);
        EXPECT_EQ(Rest(), after);
        // This goal follows the number of bubbles on the board, not the 1 in its text. The
        // swallowed block leaves the BA goal at 9.
        EXPECT_EQ(game.GoalLeft(0), std::ssize(TheBoard().GetBlocksByType(E_Blocktype::BUBBLE)));
        EXPECT_EQ(game.GoalLeft(1), 9);
    }
}

TEST_F(Obstacles, NoBubbleSpreadsInATurnThatPoppedOne) {
    game.Build({.board = "bubble bubble"});
    Block(0).SetPopByHammer();
    Rest();
    EXPECT_TRUE(game.HasPlayed("sfx_obstacle_sand_destroy"));
    EXPECT_FALSE(TheBoard().RunPreUserTurnObstacles());
    // The popped bubble blocks spreading until this reset.
    TheBoard().ResetObstacles();
    EXPECT_TRUE(TheBoard().RunPreUserTurnObstacles());
}

} // namespace
} // namespace Tolva::Testing
