/*
 * Plays pairs of special blocks against each other on small lettered boards and compares the
 * picture that remains. Most tests start a board, swipe one special block onto its neighbour and
 * let everything settle; a few stop after a number of frames to look at a state in between. Two
 * build the board without a swipe and start the projectile or skill directly, then run the skills
 * to the end. Rows are written from the top down while y counts from the bottom, so {1, 0} is the
 * second letter of the last row.
 */
#include "board/Board.h"
#include "board/blocks/BlockBase.h"
#include "engine/GameState.h"
#include "platform/assets/Assets.h"
#include "platform/core/Runtime.h"
#include "skills/GameSkillManager.h"
#include "skills/SkillTest.h"
#include "skills/combinations/CarryingPlanes.h"

namespace Tolva::Testing {
namespace {

class Combinations : public SkillTest {
protected:
    /// Plays the swap of `moved` onto the cell to its right, and the mirror pairing.
    void ExpectEitherWay(std::string before, Vec2Int moved, std::string_view after) {
        // The first special letter is taken as the left half of the pair, so no other V, H, B, P
        // or R may stand before it, and its partner must be the next letter. VH is then played
        // again as HV, while BB stops after one round.
        const std::size_t pair = before.find_first_of("VHBPR");
        for (int way = 0; way < 2; ++way) {
            SCOPED_TRACE(before);
            game.Start({.board = FromLetters(before), .goals = "BG:99"});
            game.Swipe(moved, moved + Vec2Int{1, 0});
            game.Settle();
            EXPECT_EQ(Letters(), after);
            EXPECT_EQ(game.Moves(), 19);
            EXPECT_FALSE(GameState::Instance().IsBoardFreeze);
            if (before[pair] == before[pair + 1]) break;
            std::swap(before[pair], before[pair + 1]);
        }
    }
};

TEST_F(Combinations, TwoLinesSweepACrossWhateverTheirDirections) {
    for (const std::string pair : {"VV", "HH", "VH"}) {
        ExpectEitherWay("wwwww wwwww w" + pair + "ww", {1, 0}, "ww.ww ww.ww .....");
    }
}

TEST_F(Combinations, BombAndLineSweepACrossThreeCellsWide) {
    for (const std::string pair : {"BV", "BH"}) {
        ExpectEitherWay("wwwwwww wwwwwww ww" + pair + "www wwwwwww wwwwwww", {2, 2},
                        "ww...ww ....... ....... ....... ww...ww");
    }
    // Against the right edge the three columns are cut to two, and the sweep must simply end
    // there.
    ExpectEitherWay("wwww wwww wwBV", {2, 0}, "ww.. .... ....");
}

TEST_F(Combinations, BombAndLineDrawInTheirLooseNeighboursAndCountThemOnce) {
    game.Start({.board = FromLetters("121 BV3"), .goals = "BA:50"});
    game.Swipe({0, 0}, {1, 0});
    game.Frames(20);
    // After 20 frames the loose block from the corner is already drawn at the cell where the pair
    // meets, although it still belongs to its old cell.
    EXPECT_EQ(game.Cell({2, 1}).block->Position(), game.Cell({1, 0}).DisplayPosition());
    EXPECT_TRUE(game.Cell({2, 1}).isTemporaryOwned());
    game.Settle();
    EXPECT_EQ(Letters(), "... ...");
    // The four coloured blocks count once each, 50 - 4 = 46, even where the swept rows and column
    // overlap.
    EXPECT_EQ(game.GoalLeft(), 46);
}

TEST_F(Combinations, TwoBombsBlastADiamond) {
    ExpectEitherWay("wwwwwwwww wwwwwwwww wwwwwwwww wwwwwwwww wwwBBwwww", {3, 0},
                    "wwwwwwwww www...www ww.....ww w.......w w.......w");
}

TEST_F(Combinations, LinesAndBombsLeaveABonusBombThatGoesOffLast) {
    for (const std::string pair : {"VH", "BB"}) {
        SCOPED_TRACE(pair);
        game.Start({.board = "wood.L9 wood.L9 wood.L9 / " + FromLetters(pair) + "wood.L9"});
        game.Swipe({0, 0}, {1, 0});
        // Index 5 is the cell {1, 0}: three letters of the top row, a space, then {0, 0}.
        game.RunUntil([this] { return Letters()[5] == 'b'; });
        const auto health = [this](Vec2Int cell) { return game.Cell(cell).block->health; };
        int beside = 0;
        int diagonal = 0;
        // Both values are read again each frame until the bomb's health runs out, so they end up
        // holding the state just before it goes off. The difference afterwards is the bomb's own
        // doing: one hit beside it, none diagonally. Nine levels keep the crates standing through
        // the earlier blasts.
        for (; health({1, 0}) > 0; game.Frames(1)) {
            beside = health({2, 0});
            diagonal = health({2, 1});
        }
        game.Settle();
        EXPECT_EQ(health({2, 0}), beside - 1);
        EXPECT_EQ(health({2, 1}), diagonal);
        EXPECT_EQ(Letters(), "www ..w");
    }
}

TEST_F(Combinations, TwoPlanesHitTheSquareAndThreeDifferentGoals) {
    // The square around the meeting cell clears, and each of the three x crates is hit, so no two
    // planes may choose the same goal.
    ExpectEitherWay("xwxwx wwwww wwwww wPPww", {1, 0}, ".w.w. wwwww w...w w...w");
}

TEST_F(Combinations, APlaneCarriesItsPartnerAndASecondPlaneFollows) {
    // The hole keeps the launch clear of the landing; the second plane takes one more crate.
    const auto play = [this](const std::string& pair) {
        game.Start({.board = FromLetters("###wwwww ###wwwww ###wwxww ###wwwww " + pair + "#wwwww"),
                    .goals = "BG:99"});
        game.Swipe({0, 0}, {1, 0});
        game.Settle();
        return Letters();
    };
    // Counts the cells that differ from the picture the payload alone would leave. Each of them
    // must be empty, and both texts must be equally long.
    const auto furtherCratesGone = [](const std::string& seen, std::string_view payloadOnly) {
        int gone = 0;
        for (std::size_t i = 0; i < seen.size(); ++i) {
            if (seen[i] == payloadOnly[i]) continue;
            EXPECT_EQ(seen[i], '.') << seen;
            ++gone;
        }
        return gone;
    };
    // That plane sets off before the payload has hit, so its crate may be one of the payload's own.
    EXPECT_LE(furtherCratesGone(play("PV"), "###ww.ww ###ww.ww ###ww.ww ###ww.ww ..#ww.ww"), 1);
    EXPECT_LE(furtherCratesGone(play("HP"), "###wwwww ###wwwww ###..... ###wwwww ..#wwwww"), 1);
    EXPECT_LE(furtherCratesGone(play("PB"), "###w...w ###..... ###..... ###..... ..#w...w"), 1);

    // Two goals in separate columns show both planes at work: the carried line takes one x and the
    // second plane the other, while the w stays.
    ExpectEitherWay("PV#x#x#w", {0, 0}, "..#.#.#w");
}

TEST_F(Combinations, ADartingPlaneFiresItsPayloadAtItsTarget) {
    game.Build({.board = FromLetters("wxw"), .goals = "BG:1"});
    SkillTwoByTwoCombinationProjectile plane(game.TheBoard(), game.Cell({0, 0}), E_Blocktype::HORIZONTAL,
                                             false);
    plane.Ignite();
    game.RunUntil([&] {
        // The test owns this projectile, so it has to advance it by hand. The payload is fired
        // only by RunSkills afterwards and clears the whole row.
        plane.UpdateMe(0);
        return plane.isDone;
    });
    RunSkills();
    EXPECT_EQ(Letters(), "...");
}

TEST_F(Combinations, APlaneCombinationFreezesTheBoardUntilASecondAfterTheLaunch) {
    game.Start({.board = FromLetters("1. 2. PP")});
    game.Swipe({0, 0}, {1, 0});
    game.Frames(80);
    EXPECT_TRUE(GameState::Instance().IsBoardFreeze);
    EXPECT_EQ(game.Cell({0, 0}).block, nullptr);
    // The freeze must still hold at frame 80 and be over by frame 100.
    game.Frames(20);
    EXPECT_FALSE(GameState::Instance().IsBoardFreeze);
}

TEST_F(Combinations, ARainbowTurnsTheCommonestColourIntoItsPartner) {
    struct Case {
        const char* pair;
        const char* turned;
    };
    // The three 1 blocks turn and the 2 stays, so the goal falls from 9 to 6. Lines do not all get
    // the same direction, as V, H, V for the first pair shows.
    const Case cases[] = {{"RV", "V#H#2#V"}, {"HR", "H#V#2#H"}, {"RB", "B#B#2#B"}, {"PR", "P#P#2#P"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pair);
        game.Start({.board = FromLetters(std::string("1#1#2#1 ####### ") + c.pair), .goals = "BA.C1:9"});
        game.Swipe({0, 0}, {1, 0});
        game.Frames(60);
        EXPECT_EQ(Letters().substr(0, 7), c.turned);
        EXPECT_EQ(game.GoalLeft(), 6);
        game.Settle();
        EXPECT_EQ(Letters().find_first_of("VHBPR1"), std::string::npos) << Letters();
    }
}

TEST_F(Combinations, ARainbowsLaserSkipsSlimeAndOnlyBreaksIce) {
    game.Start({.board = "R B # # 1+slime # 1+ice"});
    game.Swipe({0, 0}, {1, 0});
    game.Settle();
    // The block under slime is untouched, while the iced one loses its ice and remains.
    EXPECT_EQ(game.Picture(), ". . # # 1+slime # 1");
}

TEST_F(Combinations, TwoRainbowsHitEveryCellOnceAfterTheirWindUp) {
    game.Start({.board = "wood.L2 # 1+ice .+grass.L2 / shield wood 2 3 / R R wood wood", .goals = "BH:9"});
    game.Swipe({0, 0}, {1, 0});
    game.Frames(150);
    EXPECT_TRUE(game.Cell({2, 0}).IsPoppable());
    game.Settle();
    // One hit each takes wood.L2 and grass.L2 down a single level. The 1 only loses its ice, then
    // falls two rows because the cells below it were emptied.
    EXPECT_EQ(game.Picture(), "wood # . .+grass / . . . . / . . 1 .");
    EXPECT_EQ(game.GoalLeft(), 7);
}

TEST_F(Combinations, NoPairingReadsFromDisk) {
    for (const std::string pair : {"RR", "RP", "RV", "BB", "BH", "PB", "R1"}) {
        game.Start({.board = FromLetters("1w2x 2S1w " + pair + "31"), .goals = "BA.C1:9-BI:9-BG:9"});
        // The count is taken after Start, so files read while setting up the board do not matter.
        const int lookups = Platform::TheAssets().FileLookups();
        game.Swipe({0, 0}, {1, 0});
        game.Settle();
        EXPECT_EQ(Platform::TheAssets().FileLookups(), lookups) << pair;
    }
}

TEST_F(Combinations, CarpetUnderEitherBlockSpreadsWithEveryHit) {
    struct Case {
        const char* board;
        const char* carpet;
    };
    const Case cases[] = {
        {". . . / V+carpet H .", ".c. ccc"},
        {". . . . / . . . . / V B+carpet . .", "ccc. cccc cccc"},
        {". . . . . . / B+carpet B . . . .", "ccccc. ccccc."},
        {". . . . / P P+carpet . .", "ccc. ccc."},
        {". # . . / R+carpet R . .", "c#cc cccc"},
        {"R V+carpet . # 1", "cc.#c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.board);
        game.Start({.board = c.board});
        game.Swipe({0, 0}, {1, 0});
        game.Settle();
        EXPECT_EQ(Carpet(), c.carpet);
    }
}

TEST_F(Combinations, TheSingleBlastOfTwoBombsLeavesABigBonusBomb) {
    game.Build({.board = FromLetters("BBwww")});
    GameSkillManager::Instance().AddDoubleThreeByThreeCombination2Skill(
        game.TheBoard(), *game.Cell({0, 0}).block, *game.Cell({1, 0}).block);
    RunSkills();
    // The blast reaches two cells to each side of the second block and leaves the bomb in that
    // block's cell.
    EXPECT_EQ(Letters(), ".b..w");
    EXPECT_EQ(game.Cell({1, 0}).block->type, E_Blocktype::BIGBONUSBOMB);
}

} // namespace
} // namespace Tolva::Testing
