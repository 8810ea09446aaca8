/*
 * Runs the skills that frame a level: gravity arrows before it, boosters at its start and the
 * finale after it. Tests that need one skill alone call `Build`, add the skill themselves and let
 * it finish with `RunSkills`. Those that need the engine's own order pass the intro or play a
 * move. Level settings and boosters travel through the shared `GameState`, so they are set after
 * the build and before the step that reads them.
 */
#include <algorithm>

#include "board/Board.h"
#include "board/blocks/BlockBase.h"
#include "data/user/UserManager.h"
#include "drive/BoardReport.h"
#include "engine/GameEngine.h"
#include "engine/GameState.h"
#include "engine/PowerUpSlotData.h"
#include "framework/Global.h"
#include "skills/BlockChanges.h"
#include "skills/GameSkillManager.h"
#include "skills/SkillTest.h"
#include "skills/flow/PowerUpTestStatic.h"

namespace Tolva::Testing {
namespace {

class LevelFlow : public SkillTest {
protected:
    static GameSkillManager& Skills() { return GameSkillManager::Instance(); }
    static GameState& State() { return GameState::Instance(); }
};

TEST_F(LevelFlow, GravityArrowsShowOnlyWhereBlocksDoNotAllFallDown) {
    game.Build({.board = "1+gen / 2 / 3"});
    Skills().AddShowingGravitySkill(game.TheBoard());
    game.Frames(1);
    EXPECT_TRUE(Skills().IsStable());

    game.Build({.board = "1+gen+E 2+E 3+E 4+E"});
    Skills().AddShowingGravitySkill(game.TheBoard());
    // The arrows come one after another, one by frame 5 and four by frame 60, and go back to their
    // pool when the skill ends.
    game.Frames(5);
    EXPECT_EQ(Lent("GRAVITY"), 1);
    game.Frames(55);
    EXPECT_EQ(Lent("GRAVITY"), 4);
    RunSkills();
    EXPECT_EQ(Lent("GRAVITY"), 0);
    EXPECT_EQ(Letters(), "1234");
}

TEST_F(LevelFlow, BoostersTakeTheFirstBareBlocksAndAreSpent) {
    game.Build({.board = "3 4 3 4 / 1 2+ice wood 1", .goals = "BA:50"});
    auto& user = Global::UserMgr();
    std::vector<int> owned;
    for (const int id : {101, 102, 103}) {
        user.AddItem(id, 1, "test", "");
        owned.push_back(user.GetItemCount(id) - 1);
    }
    State().booster_1 = State().booster_2 = State().booster_3 = true;
    // Boosters are placed while the intro passes. `Start` would build and pass it in one go,
    // leaving no moment to set the flags above.
    game.Player().PassIntro();

    // Places are taken from the bottom left, row by row: V on the 1, past the iced 2 and the
    // crate, B on the last 1, then P, P and R in the row above.
    EXPECT_EQ(Letters(), "PPR4 V2wB");
    EXPECT_EQ(game.GoalLeft(), 50) << "a replaced block is not collected";
    EXPECT_EQ(owned, (std::vector{user.GetItemCount(101), user.GetItemCount(102), user.GetItemCount(103)}));
}

TEST_F(LevelFlow, ABoosterWithoutAPlaceWaitsForALaterTurn) {
    game.Build({.board = "1 2+ice # H"});
    State().booster_1 = true;
    game.Player().PassIntro();
    EXPECT_EQ(Letters(), "V2#H");
    EXPECT_EQ(State().boosters, std::vector{E_Blocktype::BOMB});

    // The sweep of H strips the ice from the 2 and takes the V. The 2 is then bare, so the waiting
    // bomb finds its place on the next turn.
    game.DoubleTap({3, 0});
    game.Settle();
    EXPECT_EQ(Letters(), ".B#.");
    EXPECT_TRUE(State().boosters.empty());
}

TEST_F(LevelFlow, AnAdBoosterPlacesOneOfTheThreeSetsForFree) {
    game.Build({.board = FromLetters("1#2")});
    const auto items = Global::UserMgr().ItemLogDatas.size();
    State().booster_ads = true;
    Skills().AddApplyBoosterSkill(game.TheBoard());
    RunSkills();
    // Which set is drawn is left to chance, so each of the three outcomes is accepted.
    EXPECT_TRUE(Letters() == "V#B" || Letters() == "P#P" || Letters() == "R#2") << Letters();
    EXPECT_FALSE(State().booster_ads);
    EXPECT_EQ(Global::UserMgr().ItemLogDatas.size(), items);
}

TEST_F(LevelFlow, TheFinaleTurnsEveryMoveIntoASpecialAndFiresThemAll) {
    game.Build({.board = FromLetters("1#2#3#4#5 ######### ######### V########"), .moves = 3});
    State().CurrentScore = 0;
    Skills().AddFinaleSkill(game.TheBoard());

    game.RunUntil([this] { return game.Moves() == 2; });
    EXPECT_EQ(Letters().back(), '#');
    EXPECT_EQ(game.Cell({0, 0}).block, nullptr) << "the specials that were there go first";
    const int score = State().CurrentScore;

    // V took the 1 above it on its way up, which leaves four blocks for three moves. The score was
    // read after the first change, so the 2000 belong to the other two, 1000 each.
    game.RunUntil([this] { return game.Moves() == 0; });
    EXPECT_EQ(game.TheBoard().GetSpecialBlocks().size(), 3);
    EXPECT_EQ(State().CurrentScore, score + 2000);

    RunSkills();
    EXPECT_TRUE(game.TheBoard().GetSpecialBlocks().empty());
}

TEST_F(LevelFlow, TheFinaleDropsTheMovesThatFindNoBlock) {
    game.Build({.board = FromLetters("1#2#3"), .moves = 10});
    Skills().AddFinaleSkill(game.TheBoard());
    game.RunUntil([this] { return game.Moves() == 9; });

    // A block that leaves while it waits to be changed is passed over.
    game.TheBoard().GetNormalBlocksWithNoObstacle().front()->SetTerminate(false);
    game.RunUntil([this] { return game.Moves() == 0; });
    // Of the three blocks one was changed by the first move and one was removed, so just one more
    // can follow. The remaining moves then drop from 9 to 0 without a block.
    EXPECT_EQ(game.TheBoard().GetSpecialBlocks().size(), 2);
    RunSkills();
}

TEST_F(LevelFlow, TheFinaleDoesNotWaitForASpecialThatCannotFire) {
    game.Build({.board = FromLetters("w#."), .moves = 1});
    PlaceNewBlock(game.Cell({2, 0}), E_Blocktype::BONUSBOMB);
    Skills().AddFinaleSkill(game.TheBoard());
    RunSkills();
    EXPECT_EQ(game.Moves(), 0);
}

TEST_F(LevelFlow, AFinaleCutShortAtAnyMomentLeavesTheBoardAtRest) {
    // Each round builds the board anew and stops the finale six frames later than the last, from
    // frame 1 to frame 145.
    for (int frames = 1; frames < 150; frames += 6) {
        SCOPED_TRACE(frames);
        game.Build({.board = FromLetters("1#1#2#x ####### ####### R#B#P#1")});
        Skills().AddFinaleSkill(game.TheBoard());
        game.Frames(frames);
        Skills().CutShort();
        RunSkills();

        EXPECT_EQ(Drive::FindBoardFault(game.TheBoard()), std::nullopt);
        EXPECT_TRUE(std::ranges::none_of(game.TheBoard().Cells(), &BoardCell::isTargetingByHomming));
        EXPECT_EQ(game.Cell({0, 0}).block, nullptr) << "the rainbow has ended";
        EXPECT_EQ(Lent("WILDTARGETLASER") + Lent("PLANETRAILCLOUD"), 0);
    }
}

TEST_F(LevelFlow, ATapSkipsTheFinaleOnceItsToastIsOver) {
    game.Start({.board = FromLetters("1#2#3#4#5 ######### Hw#######"), .goals = "BI:1", .moves = 30});
    game.DoubleTap({0, 0});
    game.RunUntil([this] { return game.State() == E_EngineState::FINALE; });
    // While the toast is out a tap must not end the finale, so its skills are still running.
    game.Tap({0, 0});
    EXPECT_FALSE(Skills().IsStable());

    game.RunUntil([] { return Lent("TOAST_LEVELCLEAR") == 0; });
    game.Frames(1);
    game.Tap({0, 0});
    EXPECT_TRUE(Skills().IsStable());
    game.RunUntil([this] { return game.State() == E_EngineState::END; });
}

TEST_F(LevelFlow, PowerUpSlotsAreDrawnFromThoseEnabled) {
    State().SetPowerup("0101");
    auto slots = PowerUpTestStatic::GetTwoSlots();
    ASSERT_EQ(slots.size(), 2);
    // The order of the two slots may vary, so only the sum of their counts is compared.
    EXPECT_EQ(slots[0]->targetcount + slots[1]->targetcount, 12 + 17);

    State().SetPowerup("0000");
    EXPECT_TRUE(PowerUpTestStatic::GetTwoSlots().empty());
}

} // namespace
} // namespace Tolva::Testing
