/*
 * Fires special blocks and checks which cells they change, what they leave behind and how they
 * chain. Tests of whole turns use `Start`, a tap or swipe, and `Settle`. Others only `Build` a
 * board and add a skill by hand, which gives control over origin, delay and target. Some stop
 * partway to look at lasers lent from the pools or at cells marked as targets, because a finished
 * board no longer shows them.
 */
#include <algorithm>

#include "board/Board.h"
#include "board/blocks/BlockBase.h"
#include "board/blocks/BringdownBlock.h"
#include "engine/GameEngine.h"
#include "engine/GameState.h"
#include "skills/GameSkillManager.h"
#include "skills/SkillTest.h"
#include "skills/specials/PlaneSkills.h"

namespace Tolva::Testing {
namespace {

using Specials = SkillTest;

TEST_F(Specials, ClearExactlyTheirCells) {
    struct Case {
        const char* name;
        const char* before;
        Vec2Int tapped;
        const char* after;
    };
    // Row 0 is at the bottom, so {3, 3} is the middle of the seven rows. The bomb there reaches
    // two cells each way except the corners, 5 x 5 - 4 = 21 cells. A shield is destroyed by the
    // hit but keeps it from the cell behind. The plane clears its own cell and four neighbours,
    // then flies to the box.
    const Case cases[] = {
        {"a column", "www www wVw www", {1, 1}, "w.w w.w w.w w.w"},
        {"a row", "wwwww wHwww wwwww", {1, 1}, "wwwww ..... wwwww"},
        {"a sweep crosses holes", "w#Hw##w wwwwwww", {2, 1}, ".#..##. wwwwwww"},
        {"a shield takes the hit and ends the sweep", "wwHwSww wwwwwww", {2, 1}, ".....ww wwwwwww"},
        {"a bomb",
         "wwwwwww wwwwwww wwwwwww wwwBwww wwwwwww wwwwwww wwwwwww",
         {3, 3},
         "wwwwwww ww...ww w.....w w.....w w.....w ww...ww wwwwwww"},
        {"a bomb in a corner", "wwww wwww wwww Bwww", {0, 0}, "wwww ..ww ...w ...w"},
        {"a shield beside a bomb protects the cell behind it",
         "wwwww wwwww wSBww",
         {2, 0},
         "w...w ..... w...."},
        {"a blast passes over holes", "www ##w B#w", {0, 0}, "..w ##. .#."},
        {"a plane hits its neighbours and then its goal",
         "wwwwx wwwww wPwww wwwww",
         {1, 1},
         "wwww. w.www ...ww w.www"},
        {"a plane without a target", "P#.", {0, 0}, ".#."},
        {"a sweep fires a line, and that a bomb",
         "wwwwwww wwwwwBw wwwwwww wwwwwww wwwwwww HwwwwVw",
         {0, 0},
         "www.... www.... www.... wwww... wwwww.w ......."},
        {"a sweep fires a rainbow, which takes the commonest colour",
         "1#1#2 ##### HwR##",
         {0, 0},
         ".#.#2 ##### ...##"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The open goal makes boxes the target of planes. At 99 it cannot be met here, so no
        // finale starts and alters the board.
        game.Start({.board = FromLetters(c.before), .goals = "BG:99"});
        game.DoubleTap(c.tapped);
        game.Settle();
        EXPECT_EQ(Letters(), c.after);
        // A double tap costs one move, however many specials it sets off.
        EXPECT_EQ(game.Moves(), 19);
    }
}

TEST_F(Specials, ACoveredShieldLosesItsCoverAndLetsTheSweepPass) {
    // The ice takes the hit in place of the shield, so the sweep goes on to the crate. A bare
    // shield would have ended it.
    game.Start({.board = "H shield+ice wood"});
    game.DoubleTap({0, 0});
    game.Settle();
    EXPECT_EQ(game.Picture(), ". shield .");
}

TEST_F(Specials, HitTheFloorOfEmptyCells) {
    // One hit takes one level of grass, so .L2 becomes plain grass and plain grass goes. The bomb
    // reaches two cells to the side and leaves the third as it was.
    const std::pair<std::string, const char*> cases[] = {{"H", ". .+grass . ."},
                                                         {"B", ". .+grass . .+grass"}};
    for (const auto& [special, after] : cases) {
        game.Start({.board = special + " .+grass.L2 .+grass .+grass"});
        game.DoubleTap({0, 0});
        game.Settle();
        EXPECT_EQ(game.Picture(), after);
    }
}

TEST_F(Specials, SpreadCarpet) {
    struct Case {
        const char* name;
        const char* board;
        const char* carpet;
    };
    // In the first case the sweep starts on carpet and lays it on the 1. The crate wipes it off,
    // so cells 2 and 3 stay bare. Cell 4 has carpet already and gives it back to the sweep, which
    // crosses the hole and carpets the last cell.
    const Case cases[] = {
        {"a crate wipes it off a sweep, and carpet puts it back", "H+carpet 1 wood . .+carpet # 2",
         "cc..c#c"},
        {"no carpet without a source", "H 1 .", "..."},
        {"a bomb", "B+carpet 1 . .", "ccc."},
        {"a crate beside a bomb keeps it from the cell behind", "B+carpet wood . .", "c..."},
        {"a plane carpets its neighbours and its target", "P+carpet . # 1", "cc#c"},
        {"a special fired by carpet spreads it in turn", "# . / # . / H+carpet V", "#c #c cc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.Start({.board = c.board, .goals = "YB:99-BH:99"});
        game.DoubleTap({0, 0});
        game.Settle();
        EXPECT_EQ(Carpet(), c.carpet);
    }
}

TEST_F(Specials, ARainbowTakesItsPartnersColourAllAtOnceButSparesSlime) {
    game.Start({.board = "R+carpet 1 # 1+slime # 1+ice # 2 1"});
    game.Swipe({0, 0}, {1, 0});

    game.Frames(60);
    // The swipe has swapped R and the 1 beside it. Three lasers hold the open 1, the iced one and
    // the last one, and none goes to the slimed 1.
    EXPECT_EQ(Letters(), "1R#1#1#21") << "the targets are only held so far";
    EXPECT_EQ(Lent("WILDTARGETLASER"), 3);

    game.Settle();
    // The iced 1 loses only its ice and its cell gets no carpet, while the cells whose blocks
    // popped are carpeted.
    EXPECT_EQ(game.Picture(), ".+carpet .+carpet # 1+slime # 1 # 2 .+carpet");
    EXPECT_EQ(Lent("WILDTARGETLASER"), 0);
}

TEST_F(Specials, ARainbowThatIsHitPrefersAnOpenColourGoal) {
    // Without a colour goal this board would lose its two 1s, the commonest colour. The open goal
    // for colour 2 turns the choice to the single 2.
    game.Start({.board = FromLetters("1#1#2 ##### HwR##"), .goals = "BA.C2:5"});
    game.DoubleTap({0, 0});
    game.Settle();
    EXPECT_EQ(Letters(), "1#1#. ##### ...##");
}

TEST_F(Specials, ARainbowPopsNothingWhenItsLevelIsTornDown) {
    game.Start({.board = FromLetters("R1#1"), .goals = "BA.C1:5"});
    game.Swipe({0, 0}, {1, 0});
    game.Frames(60);
    ASSERT_EQ(Lent("WILDTARGETLASER"), 2);

    game.Engine().Clear();
    // The blocks held by lasers must not count as collected when the level is cleared, so the goal
    // keeps its full 5.
    EXPECT_EQ(game.GoalLeft(), 5);
    EXPECT_EQ(Lent("WILDTARGETLASER") + Lent("WILD_SPINE") + Lent("WILDORIGINPOP"), 0);
}

TEST_F(Specials, TheLastMoveWaitsForABombsFuse) {
    game.Start({.board = "B wood", .goals = "BI:1", .moves = 1});
    game.DoubleTap({0, 0});
    game.Settle();
    // `Settle` would also stop at OUTOFMOVE. The crate falls to the blast only after the last move
    // is spent, so this state shows that the engine waited for it.
    EXPECT_EQ(game.State(), E_EngineState::PREFINALE);
}

TEST_F(Specials, PlanesReachEveryCellFromEveryCornerAndTheMiddle) {
    game.Build({.board = FromLetters("wwwwwwwww wwwwwwwww wwwwwwwww wwwwwwwww wwwwwwwww "
                                     "wwwwwwwww wwwwwwwww wwwwwwwww wwwwwwwww")});
    const Vec2Int origins[] = {{0, 0}, {8, 0}, {0, 8}, {8, 8}, {4, 4}};
    // One plane for each of the 9 x 9 cells, all added before a frame runs, so their targets have
    // to be shared out while they are all under way.
    for (int plane = 0; plane < 81; ++plane) {
        GameSkillManager::Instance().AddTwoByTwoProjectileSkill(game.TheBoard(),
                                                                game.Cell(origins[plane % 5]), false, false);
    }
    RunSkills();
    EXPECT_EQ(std::ranges::count(Letters(), 'w'), 0);
    EXPECT_TRUE(std::ranges::none_of(game.TheBoard().Cells(), &BoardCell::isTargetingByHomming));
}

TEST_F(Specials, APlaneWhoseTargetHasGoneCanTurnToAnother) {
    game.Build({.board = FromLetters(".#x#w"), .goals = "BG:1"});
    // This plane belongs to the test and not to the skill manager, so `game.Frames` does not move
    // it. The loop below has to update it until it is done.
    SkillTwoByTwoProjectile plane(game.TheBoard(), game.Cell({0, 0}), false, false);
    plane.Ignite();
    // The box, the plane's goal, is destroyed by other means before the plane arrives. After
    // `ChangeTarget` its cell must lose the mark, and the crate is the one target left.
    game.Cell({2, 0}).block->SetPopByHammer();
    game.Frames(30);

    plane.ChangeTarget();
    EXPECT_FALSE(game.Cell({2, 0}).isTargetingByHomming);
    game.RunUntil([&] {
        plane.UpdateMe(1.0F / 60);
        return plane.isDone;
    });
    RunSkills();
    EXPECT_EQ(Letters(), ".#.#.");
}

TEST_F(Specials, ADelayedSweepWaitsAndASlowOneHitsItsOrigin) {
    game.Build({.board = FromLetters("www")});
    GameSkillManager::Instance().AddLineRemoveSkill(game.TheBoard(), game.Cell({1, 0}),
                                                    E_SkillLDirection::EAST, {.speed = 1000, .delay = 0.5F});
    // At 60 frames a second this is 0.48 s, just short of the delay.
    game.Frames(29);
    EXPECT_TRUE(game.Cell({1, 0}).IsPoppable());
    RunSkills();
    EXPECT_EQ(Letters(), "w..");
}

TEST_F(Specials, ABringDownColourBombRecoloursFiveBlocksAndIsCollected) {
    game.Build({.board = "drop.C1 # 2 3 2 3 2 3+ice", .goals = "BF:5"});
    auto& piece = dynamic_cast<BringdownBlock&>(*game.Cell({0, 0}).block);
    GameSkillManager::Instance().AddBringDownColorBombSkill(game.TheBoard(), piece);
    game.RunUntil([] { return GameSkillManager::Instance().IsStable(); });
    EXPECT_EQ(game.GoalLeft(), 4);
    // Six coloured blocks and five recoloured to 1 leave exactly one of another colour, whichever
    // it is.
    EXPECT_EQ(std::ranges::count_if(game.TheBoard().GetBlocksByType(E_Blocktype::NORMAL),
                                    [](const BlockBase* block) { return block->color != 1; }),
              1);
}

} // namespace
} // namespace Tolva::Testing
