/*
 * Checks what a board is like right after it is built, and what is left after its teardown. Boards
 * are written as text with the top row first and slashes between rows, while cell coordinates
 * count rows from the bottom, so the last row written is row 0. Apart from the lookup test, each
 * test builds a board through the fixture's game and then inspects cells, blocks or the items lent
 * by the pool.
 */
#include "board/BoardTest.h"
#include "board/covers/BlockLayeredBase.h"
#include "board/tiles/TileBase.h"
#include "board/tiles/TileLayeredBase.h"
#include "framework/pool/IngameObjectPoolManager.h"

namespace Tolva::Testing {
namespace {

using Construction = BoardTest;

TEST_F(Construction, FindsCellsByPositionAndByPoint) {
    const Board board;
    EXPECT_EQ(board.getBoardCellByPos(-1, 0), nullptr);
    EXPECT_EQ(board.getBoardCellByPos(9, 0), nullptr);
    EXPECT_EQ(board.getBoardCellByPos(0, 9), nullptr);
    // Cells are 76 apart with cell (4, 4) at the origin, so column 8 lies at 4 * 76 = 304 and row
    // 0 at -304.
    EXPECT_EQ(board.getBoardCellByPos(8, 0)->DisplayPosition(), (Vec2{304, -304}));
    EXPECT_EQ(board.getBoardCellByPixel(-342, -342), board.getBoardCellByPos(0, 0));
    // The board reaches 4.5 * 76 = 342 from the origin. The edge at -342 still belongs to it, the
    // one at 342 does not.
    EXPECT_EQ(board.getBoardCellByPixel(341.9F, 341.9F), board.getBoardCellByPos(8, 8));
    EXPECT_EQ(board.getBoardCellByPixel(342, 0), nullptr);
    EXPECT_EQ(board.getBoardCellByPixel(0, -342.1F), nullptr);
}

TEST_F(Construction, CentresTheUsedCellsAndOutlinesThem) {
    // A lone cell (0, 0) at -304 needs a shift of 304 to the middle, and the height gets 16 more.
    // Two columns have their middle at -266, hence 266 and 282. In the last case the pipe splits
    // the outline into two single cells with 8 pieces each.
    const struct {
        const char* board;
        Vec2 centre;
        int outlinePieces;
    } cases[] = {
        {"1", {304, 320}, 8},
        {"1 2 / 3 #", {266, 282}, 8 + 5},
        {"# 1 pipe 2", {152, 320}, 8 + 8},
    };
    for (const auto& [board, centre, outlinePieces] : cases) {
        game.Build({.board = board});
        EXPECT_EQ(GameEngine::BOARD_CONTAINER->localPosition.XY(), centre) << board;
        EXPECT_EQ(IngameObjectPoolManager::Instance().LentItems()["OUTLINE"], outlinePieces) << board;
    }
}

TEST_F(Construction, MeasuresTheStraightWayFromEachGeneratorThroughPipes) {
    game.Build({.board = "1+gen 2 / pipe 3 / 4 5"});
    // The bottom cell lies two rows below the generator; the pipe between them counts as a step.
    // The second column has no generator above it.
    EXPECT_EQ(game.Cell({0, 0}).dropToRouteVertices.maxtopdepthfromgenerator, 2);
    EXPECT_FALSE(game.Cell({1, 0}).dropToRouteVertices.isblockpopulatablelinearly);
    EXPECT_FALSE(TheBoard().isReverseGravity);
}

TEST_F(Construction, ATrialBoardHasRoutesButNoTiles) {
    game.Build({.board = "1"});
    Board trial;
    trial.TestInit();
    const BoardCell& cell = *trial.getBoardCellByPos(4, 4);
    // Without a layout the first route leads to the row below.
    EXPECT_EQ(cell.dropToRouteVertices.topPrioirtyRouteVertex, trial.getBoardCellByPos(4, 3));
    EXPECT_EQ(cell.tile, nullptr);
    trial.Destroy();
}

TEST_F(Construction, JoinsPipesThatRunTheSameWay) {
    game.Build({.board = "pipe+E pipe+E pipe+E pipe"});
    // The three pipes that run E form one piece with two ends and a joint. The last has no such
    // direction and stays single.
    const char* const joints[] = {"PIPE_UP", "PIPE_JOINT", "PIPE_DOWN", "PIPE_1"};
    for (int col = 0; col < 4; ++col) EXPECT_EQ(Showing(*game.Cell({col, 0}).tile), joints[col]);
}

TEST_F(Construction, GivesKindsTheirDefaultsAndTheirDepths) {
    game.Build({.board = "1+ice+grass R.L3 gamcho / # # #"});
    EXPECT_EQ(game.Picture(), "1+ice+grass R gamcho / # # #");
    EXPECT_EQ(Block(2, 1).color, 1);
    EXPECT_EQ(Block(0, 1).z(), 1 - 20);
    EXPECT_EQ(Block(0, 1).layered->z(), 1 - 500 - 60);
    EXPECT_EQ(game.Cell({0, 1}).tile->layered->z(), -20 - 500 - 20);
}

TEST_F(Construction, APlateRemovesWhateverStandsInItsCells) {
    game.Build({.board = "plate truck.S1 / 1+ice plate"});
    // A plate takes its own cell, the one to the right and the two below those. The plate written
    // first wins: the second one stands in its cells and is removed like the other blocks.
    EXPECT_EQ(Rest(), "plate.L7 plate.L7 / plate.L7 plate.L7");
    EXPECT_EQ(GameBoardManager::Instance().LiveBlocks().size(), 1U);

    game.Build({.board = "# plate . / plate . . / . . #"});
    EXPECT_EQ(Rest(), "# plate.L7 plate.L7 / . plate.L7 plate.L7 / . . #");
}

TEST_F(Construction, TheCommonestColourIsTheLaterOfEqualOnes) {
    game.Build({.board = "1 2 2 1 3 box.C1"});
    // Colours 1 and 2 both have two blocks, and the 2s in columns 1 and 2 are returned. The box of
    // colour 1 does not count, or colour 1 would lead with three.
    EXPECT_EQ(TheBoard().GetNumerousColoredNormalBlocks(), (std::vector{&Block(1), &Block(2)}));
}

TEST_F(Construction, TeardownGivesEverythingBackAndLeavesBlocksReadable) {
    game.Build({.board = "1+gen+ice plate . / pipe . . / drop+exit truck.S1+grass V+carpet",
                .systems = "G=0.6:BJ,1,5^B=1.8:R",
                .missions = "C=1.8:1:1"});
    BlockBase& block = Block(0, 2);
    game.Engine().Clear();
    auto lent = IngameObjectPoolManager::Instance().LentItems();
    lent.erase("SELECTOR"); // The engine keeps its cursor for as long as the scene.
    EXPECT_EQ(lent, (std::map<std::string, int>{}));

    // The reference was taken before the teardown. Popping the block now must change nothing: its
    // health stays 1 and it has no skin.
    block.SetPop(true, true);
    EXPECT_EQ(block.health, 1);
    EXPECT_EQ(block.Skin(), nullptr);
}

} // namespace
} // namespace Tolva::Testing
