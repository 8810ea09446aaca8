/*
 * Tests what feeds, moves and targets blocks between hits: generators, belts, gold bars and the
 * choice of a homing target. Boards, goals, systems and missions are given as text, and a test
 * then empties a cell, runs the system step or asks for a target. Positions and transparency are
 * read before Rest, since movement would change them.
 */
#include <set>

#include "board/BoardTest.h"
#include "board/systems/Generator.h"
#include "board/tiles/TileBase.h"
#include "platform/core/Random.h"

namespace Tolva::Testing {
namespace {

// Colour 5 holds the whole weight, so a refill from the drop table reads "5".
constexpr const char* OnlyBlue = "0,0,0,0,10,0,2,0";

class Refills : public BoardTest {
protected:
    /// What the board's only cell receives when it is emptied `count` times.
    std::string Refill(int count) {
        std::string made;
        for (int refill = 0; refill < count; ++refill) {
            // Empties the cell without a pop; Rest then lets the next refill arrive and reads it.
            Block(0).SetTerminate(false);
            made += (made.empty() ? "" : " ") + Rest();
        }
        return made;
    }
};

TEST_F(Refills, ComeFromPresetsThenTheGeneratorThenTheDropTable) {
    // Presets need +gen in the board text, and a later one for the same column replaces the
    // earlier: BD comes as V, BE never. A used-up entry keeps its draws, so after the one LA come
    // plain 5s, not B. The unknown XA passes its draws on: BE has weight 0, but its sum is 100.
    const struct {
        const char* board;
        const char* systems;
        const char* presets;
        const char* made;
    } cases[] = {
        {"1+gen", "", "", "5 5 5 5"},
        {"1+gen", "G=0.8:BJ.L2,1,100", "0:BA.C2-O-TA:BE", "2 B shield.L2 5"},
        {"1+gen", "G=0.8:BJ,9,100", "0:TA-BZ-BG", "5 5 box shield"},
        {"1+gen", "", "0:BE,0:BD,1:BC", "V 5 5 5"},
        {"1", "G=0.8", "0:BE", "5 5 5 5"},
        {"1", "G=0.8:LC,2,100", "", "5+ice.L3 5+ice.L3 5 5"},
        {"1", "G=0.8:LA.C0,1,100:BE,9,100", "", "5+ice 5 5 5"},
        {"1", "G=0.8:XA,9,100:BE,3,0", "", "B B B 5"},
        {"1", "G=0.8:BF,9,100", "", "drop drop 5 5"},
    };
    for (const auto& [board, systems, presets, made] : cases) {
        game.Build({.board = board, .drops = OnlyBlue, .systems = systems, .presets = presets});
        EXPECT_EQ(Refill(4), made) << systems << " " << presets;
    }
}

TEST_F(Refills, EnterFromUpstreamAndFillTheirColumn) {
    game.Build({.board = ".+N / .+N / 1+N+gen", .presets = "0:BA.C2-BA.C3"});
    Block(0).CheckDrop();
    game.Frames(1);
    // Block(0) is now the refill, not the 1 that moved up. It starts 76 units upstream, and
    // upstream is below because the column flows north.
    EXPECT_EQ(Block(0).y(), game.Cell({0, 0}).displayY - 76);
    EXPECT_EQ(Block(0).Scale(), 0);
    EXPECT_EQ(Rest(), "1 / 2 / 3");
}

TEST_F(Refills, AGeneratorTakesTheFirstEntryWhoseSumReachesItsDraw) {
    game.Build({.board = "1", .systems = "G=0.8:BG,999,30:BI,999,20"});
    for (int trial = 0; trial < 400; ++trial) {
        // Drawing from a copy of the game's generator foretells the next draw without using it up.
        // Draws 0 to 30 give a box, 31 to 50 wood, and higher ones nothing.
        const int draw = Platform::Random(Platform::GameRandom()).Range(0, 100);
        const BlockBase* made = game.Cell({0, 0}).generator->GenerateBlock();
        const E_Blocktype expected = draw <= 30   ? E_Blocktype::BOX
                                     : draw <= 50 ? E_Blocktype::WOODBLOCK
                                                  : E_Blocktype::NONE;
        ASSERT_EQ(made ? made->type : E_Blocktype::NONE, expected) << draw;
    }
}

TEST_F(Refills, AGeneratorOwesOneBringDownPieceATurnUntilTheGoalIsSupplied) {
    game.Build({.board = "1+exit", .goals = "BF:2", .drops = OnlyBlue, .systems = "G=0.8:BF,0,0"});
    for (const int left : {1, 0, 0}) {
        // The bring-down piece leaves through the exit before Rest returns, so the text shows just
        // the 5 that follows it.
        EXPECT_EQ(Refill(2), "5 5");
        EXPECT_EQ(game.GoalLeft(), left);
        GameState::Instance().bringdownCollectedAtThisTurn = false;
    }
}

using Belts = BoardTest;

// Covers travel with their block while grass stays. Belts run in order: in 1 2 3 the first makes 2
// 1 3 and the second 2 3 1. Falls, matches and exits follow the shift.
TEST_F(Belts, ShiftEveryBlockByOneCell) {
    const struct {
        const char* before;
        const char* belts;
        const char* after;
    } cases[] = {
        {"1 2 / 4 3", "B=0.7:RDLU", "4 1 / 3 2"},
        {"1 box 2+rope+grass 3", "B=0.8:RR", "2+rope 1 box+grass 3"},
        {"1 . 2", "B=2.8:LL", ". 2 1"},
        {"1 2 3", "B=0.8:R-1.8:R", "2 3 1"},
        {"3 # / 1 .", "B=0.8:R", ". # / 3 1"},
        {"1 2 3 2 2", "B=1.8:R", "1 3 . . ."},
        {"drop 1+exit", "B=0.8:R", "1 ."},
    };
    for (const auto& [before, belts, after] : cases) {
        game.Build({.board = before, .systems = belts});
        TheBoard().RunSystem();
        EXPECT_EQ(Rest(), after) << before;
    }
}

TEST_F(Belts, TheLastBlockOfAnOpenBeltReappearsBeforeTheFirstCell) {
    game.Build({.board = "1 2 3", .systems = "B=0.8:RR"});
    TheBoard().RunSystem();
    EXPECT_EQ(Block(0).x(), game.Cell({0, 0}).displayX - 76);
    EXPECT_EQ(Block(0).Alpha(), 0);
}

using GoldBars = BoardTest;

TEST_F(GoldBars, AreCollectedWithTheirLastGrassAndHitWhatStandsOnThem) {
    game.Build({.board = "box.L2+grass 1+grass 2+grass", .goals = "MA:2", .missions = "C=0.8:2:1"});
    Block(1).SetPopByHammer();
    EXPECT_EQ(Rest(), "box.L2+grass . 2+grass");
    // The bar spans columns 0 and 1, so the grass under the box still holds it back.
    EXPECT_EQ(game.GoalLeft(), 2);

    game.Cell({0, 0}).tile->SetPop();
    EXPECT_EQ(Rest(), "box . 2+grass");
    EXPECT_EQ(game.GoalLeft(), 1);
    EXPECT_EQ(game.Cell({0, 0}).goldBar, nullptr);
}

TEST_F(GoldBars, StayHiddenUnderATruck) {
    game.Build({.board = "truck.S1+grass 1", .goals = "MA:2", .missions = "C=0.8:1:1"});
    game.Cell({0, 0}).tile->SetPop();
    Rest();
    // The grass is gone, but the truck still covers the bar.
    EXPECT_EQ(game.GoalLeft(), 2);

    Block(0).SetPopByHammer();
    TheBoard().RunObstacle();
    Rest();
    EXPECT_EQ(game.GoalLeft(), 1);
}

using Homing = BoardTest;

// Serving a goal is not enough: a box with two goals open loses to the 1 that blocks the drop on
// its way east. A drop is a target only under ice, so with just a truck beside it there is none.
TEST_F(Homing, TakesTheCellThatServesTheGoalsBest) {
    constexpr int Nowhere = -1;
    const struct {
        const char* board;
        const char* goals;
        int column;
        bool laysCarpet = false;
        const char* missions = "";
    } cases[] = {
        {"V 1", "BH:9", 1},
        {"1 2 3", "BA.C2:9", 1},
        {"1 box", "BH:9", 1},
        {"box 1", "BA.C1:9", 1},
        {"1+grass 1", "BA.C1:9", 1},
        {"wood 1 2+ice", "BA.C1:9-LC:9", 2},
        {"bubble box truck", "BK:1-BG:9", 1},
        {"box truck", "BL:9-BG:9", 1},
        {"drop+E 1 box", "BF:9-BG:9", 1},
        {"drop+ice+E 1", "BF:9", 0},
        {"drop 1", "BF:9", 1},
        {"drop truck", "BF:9", Nowhere},
        {"1+carpet R 2 wood+carpet", "YB:1-BI:9", 2, true},
        {"1+carpet R", "YB:1", 1, true},
        {"1+carpet V", "YB:1", 0},
        {"wood 1+grass", "MA:9-BI:9", 1, false, "C=1.8:1:1"},
        {"1+grass 2+grass 3", "MA:9", 1, false, "C=0.8:1:1-1.8:2:1"},
    };
    for (const auto& [board, goals, column, laysCarpet, missions] : cases) {
        game.Build({.board = board, .goals = goals, .missions = missions});
        // Ties are broken at random, so repeated trials show that the column is the single best.
        for (int trial = 0; trial < 8; ++trial) {
            const BoardCell* target = TheBoard().GetHommingTarget(laysCarpet);
            ASSERT_EQ(target ? target->Col : Nowhere, column) << board;
        }
    }
}

TEST_F(Homing, BreaksTiesAtRandomAndAvoidsAnotherPlanesTarget) {
    game.Build({.board = "1 2 3 box"});
    game.Cell({3, 0}).isTargetingByHomming = true;
    std::set<int> columns;
    // If the three columns are equally likely, the chance that 50 draws miss a given one is
    // (2/3)^50, about two in a billion.
    for (int trial = 0; trial < 50; ++trial) columns.insert(TheBoard().GetHommingTarget(false)->Col);
    EXPECT_EQ(columns, (std::set{0, 1, 2}));
}

} // namespace
} // namespace Tolva::Testing
