/*
 * Checks where blocks go when they fall, how long it takes, and what they show and count on the
 * way. A test sets up a text board and starts the movement through CheckPreDrop for the whole
 * board, CheckDrop for one block, or a pop, push or swap. Rest then runs until the board is stable
 * and returns its picture for comparison. A suffix such as +N or +E turns the fall at that cell;
 * without one, blocks fall towards the last row written.
 */
#include "board/BoardTest.h"
#include "board/DropTarget.h"

namespace Tolva::Testing {
namespace {

using Falls = BoardTest;

TEST_F(Falls, BlocksEndWhereTheirRoutesLead) {
    // In "diagonally under a box" nothing can reach the gap from above and the 2 already stands
    // below the 1, so the 1 slides down to the left. In "to the longer drop" the 1 could sink one
    // row on the left or two on the right, and goes right.
    const struct {
        const char* what;
        const char* before;
        const char* after;
    } cases[] = {
        {"down", "1 / 2 / . / .", ". / . / 1 / 2"},
        {"up", ".+N / .+N / 1+N / 2+N", "1 / 2 / . / ."},
        {"right", "1+E 2+E .+E .+E", ". . 1 2"},
        {"left", ".+W .+W 1+W 2+W", "1 2 . ."},
        {"round a bend", "1+E 2+E . / # # . / # # .", ". . . / # # 1 / # # 2"},
        {"not across a hole", "1 / # / .", "1 / # / ."},
        {"down a pipe", "1 / 2 / pipe / pipe / . / .", ". / . / pipe / pipe / 1 / 2"},
        {"up a pipe", ".+N / pipe+N / 1+N", "1 / pipe / ."},
        {"along a pipe", "1+E pipe+E .+E # .+W pipe+W 2+W", ". pipe 1 # 2 pipe ."},
        {"not into a pipe's end", "1 / pipe", "1 / pipe"},
        {"ice goes along, rope and slime hold", "1+ice # 2+rope # 3+slime / . # . # .",
         ". # 2+rope # 3+slime / 1+ice # . # ."},
        {"only shields among the obstacles", "shield # box # wood # bubble / . # . # . # .",
         ". # box # wood # bubble / shield # . # . # ."},
        {"diagonally under a box", "box 1 / . 2", "box . / 1 2"},
        {"diagonally to the right", "1+E box+E / # .+E", ". box / # 1"},
        {"diagonally upwards", ".+N box+N / # 1+N", "1 box / # ."},
        {"not where a block comes straight", "2 # / . 1 / . box", ". # / . 1 / 2 box"},
        {"not round and round where directions meet", "# 1 / .+N #", "# . / 1 #"},
        {"left on a tie", "# 1 # / . box .", "# . # / 1 box ."},
        {"to the longer drop", "# 1 # / . box . / # # .", "# . # / . box . / # # 1"},
        {"to the larger hollow", "# 1 # # / . box . # / # # # .", "# . # # / . box . # / # # # 1"},
    };
    for (const auto& [what, before, after] : cases) {
        game.Build({.board = before});
        TheBoard().CheckPreDrop();
        EXPECT_EQ(Rest(), after) << what;
    }
}

TEST_F(Falls, ABlockWaitsForAClaimedOrPoppingCellRatherThanSlide) {
    game.Build({.board = "# 1 / . ."});
    const BoardCellRouteVertices& routes = game.Cell({1, 1}).dropToRouteVertices;
    BoardCell& below = game.Cell({1, 0});
    // Claims are counted: two claims and one release leave one, so the cell is still refused. Only
    // the second release opens it.
    below.SetOwned();
    below.SetOwned();
    below.SetDeOwned();
    EXPECT_EQ(BoardUtil::FindDropToBoardCell(routes), nullptr);
    below.SetDeOwned();
    EXPECT_EQ(BoardUtil::FindDropToBoardCell(routes), &below);

    game.Build({.board = "# 1 / . 2"});
    Block(1, 0).SetPopByHammer();
    // The 1 is asked to drop while the 2 below is still popping. It must wait and land there, not
    // slide into the empty cell on the left.
    Block(1, 1).CheckDrop();
    EXPECT_EQ(Rest(), "# . / . 1");
}

TEST_F(Falls, OneCellTakesTenStepsStraightOrDiagonally) {
    // The first board leads one cell straight down, the second one cell diagonally. Both take the
    // same ten frames although the diagonal is longer.
    for (const char* board : {"1 # / . #", "1 # / # ."}) {
        game.Build({.board = board});
        BlockBase& block = Block(0, 1);
        block.CheckDrop();
        game.Frames(9);
        EXPECT_EQ(block.MovingState(), E_BlockMovingState::DROPPING) << board;
        game.Frames(1);
        EXPECT_EQ(block.MovingState(), E_BlockMovingState::BOUNCING) << board;
        // A block that has landed can be matched while it still bounces.
        EXPECT_TRUE(block.IsMatchableState());
        EXPECT_TRUE(game.HasPlayed("sfx_block_common_drop"));
    }
}

TEST_F(Falls, ABlockFadesInOutOfAPipe) {
    game.Build({.board = "1 / pipe / pipe / ."});
    BlockBase& block = Block(0, 3);
    block.CheckDrop();
    // The block is placed 100 above its target at once and is invisible there; it does not travel
    // the three rows through the pipes.
    EXPECT_EQ(block.y(), game.Cell({0, 0}).displayY + 100);
    EXPECT_EQ(block.Skin()->opacity, 0);
    Rest();
    EXPECT_EQ(block.Skin()->opacity, 1);
    EXPECT_EQ(block.Skin()->localScale.x, 1);
}

TEST_F(Falls, AFrozenBoardEndsItsPopsButMovesAndRefillsNothing) {
    game.Build({.board = "1 # 2+gen / . # #", .drops = "0,0,10,0,0,0"});
    GameState::Instance().IsBoardFreeze = true;
    BlockBase& falling = Block(0, 1);
    falling.CheckDrop();
    Block(2, 1).SetPopByHammer();
    // Ten frames would be enough for the one cell to fall, so sixty show that the block is held.
    // The popped 2 disappears, yet the generator in its cell sends nothing.
    game.Frames(60);
    EXPECT_EQ(falling.y(), game.Cell({0, 1}).displayY);
    EXPECT_TRUE(game.Cell({2, 1}).IsEmpty());

    GameState::Instance().IsBoardFreeze = false;
    // After the thaw the 1 falls and the generator fills its cell with a 3, without a further call
    // to start them.
    EXPECT_EQ(Rest(), ". # 3 / 1 # #");
}

TEST_F(Falls, AKnockBackReturnsAndSparesPlates) {
    game.Build({.board = "# plate . / 1+ice . ."});
    Block(0).SetKnockBack({-3, 0}, 800);
    Block(1).SetKnockBack({1, 0}, 800);
    // The plate also covers cell (1, 0), so this push goes to the plate, which must remain stable.
    EXPECT_TRUE(Block(1).IsStableState());
    game.Frames(8);
    // The ice-covered block is caught on its way, 53.3 to the left of its cell.
    EXPECT_NEAR(Block(0).x(), game.Cell({0, 0}).displayX - 53.3, 0.1);
    Rest();
}

TEST_F(Falls, BringDownPiecesLeaveAtAnExitEvenUnderACover) {
    game.Build({.board = "drop # drop+ice # drop / .+exit # .+exit # .", .goals = "BF:5-LC:5"});
    Block(0, 1).SetPopByBomb2(false);
    TheBoard().CheckPreDrop();
    // The two pieces above exits leave, one of them with its ice, and the first goal falls from 5
    // to 3. The last column has no exit, so its piece lands and remains as the one counted on the
    // board.
    EXPECT_EQ(Rest(), ". # . # . / . # . # drop");
    EXPECT_EQ(game.GoalLeft(0), 3);
    EXPECT_EQ(game.GoalLeft(1), 5);
    EXPECT_EQ(GameState::Instance().bringdownCountOnBoard, 1);
}

TEST_F(Falls, APieceSwappedOntoAnExitLeavesNoTrailBehind) {
    game.Start({.board = "V+exit drop", .goals = "BF:5"});
    game.Swipe({1, 0}, {0, 0});
    // The piece reaches the exit by the swap itself, without a fall, and still counts: the goal
    // goes from 5 to 4. Both swap effects must be switched off even though the piece they
    // accompanied is gone.
    EXPECT_EQ(Rest(), ". .");
    EXPECT_EQ(game.GoalLeft(), 4);
    EXPECT_FALSE(GameEngine::SWAP_EFFECT_0->IsActiveSelf());
    EXPECT_FALSE(GameEngine::SWAP_EFFECT_1->IsActiveSelf());
}

} // namespace
} // namespace Tolva::Testing
