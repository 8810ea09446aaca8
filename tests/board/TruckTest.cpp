/*
 * Plays trucks on small text-drawn boards and compares the resulting picture, the goal counters
 * and a plate's health with what is expected. A case builds its board, marks blocks as hit with
 * SetPopByHammer and only then runs the obstacle turn, because that turn acts on the hits recorded
 * before it. The trucks go by the block type JACKINTHEBOX.
 */
#include "board/BoardTest.h"

namespace Tolva::Testing {
namespace {

class Trucks : public BoardTest {
protected:
    void HitEveryTruck(int times) {
        for (BlockBase* truck : TheBoard().GetBlocksByType(E_Blocktype::JACKINTHEBOX)) {
            for (int hit = 0; hit < times; ++hit) truck->SetPopByHammer();
        }
    }

    std::string ObstacleTurn() {
        Rest();
        while (TheBoard().RunObstacle()) Rest();
        return game.Picture();
    }
};

// In the first case two hits drive the truck over the 1 and the box, which leaves a 2 in both
// cells and the truck in the third. With a drop ahead, the first hit moves it and the second
// collects it.
TEST_F(Trucks, DriveOneCellForEachHitAndAreCollectedAtADeadEnd) {
    const struct {
        const char* before;
        int hits;
        const char* after;
        int collected;
    } cases[] = {
        {"truck.S1.C2 1 box.L3 4", 2, "2 2 truck 4", 0},
        {"4 . truck.S3.C2", 1, "4 truck 2", 0},
        {"1 / truck.S2.C2", 1, "truck / 2", 0},
        {"truck.C2 / 1", 1, "2 / truck", 0},
        {"truck.S1.C2 1 3 pipe", 3, "2 2 . pipe", 1},
        {"truck.S1.C2 1 drop", 2, "2 . drop", 1},
        {"1 truck.S1+ice", 2, "1 .", 1},
        {"1 truck.S7 2", 1, "1 . 2", 1},
        // The first to ask gives way, and is then a dead end for the other.
        {"truck.S1.C2 1 truck.S3.C3", 1, "2 truck truck", 0},
        {"truck.S1.C2 1 truck.S3.C3", 2, "2 . truck", 1},
    };
    for (const auto& [before, hits, after, collected] : cases) {
        game.Build({.board = before, .goals = "BL:9"});
        HitEveryTruck(hits);
        EXPECT_EQ(ObstacleTurn(), after) << before;
        // The goal starts at 9, so one collected truck leaves 8.
        EXPECT_EQ(game.GoalLeft(), 9 - collected) << before;
    }
}

// In the second board the middle and the last truck face each other while the first waits behind
// them. The test can finish only if RunObstacle returns false in the end.
TEST_F(Trucks, WaitBehindOthersWithoutHangingOnARingAhead) {
    const std::pair<const char*, const char*> cases[] = {
        {"truck.S1.C2 truck.S1.C3 1", "2 truck truck"},
        {"truck.S1 truck.S1 truck.S3", ". truck ."},
    };
    for (const auto& [before, after] : cases) {
        game.Build({.board = before});
        // A parked truck would be collected by a hit while another stands in its way.
        for (BlockBase* truck : TheBoard().GetBlocksByType(E_Blocktype::JACKINTHEBOX))
            truck->SetObstacelActionState();
        HitEveryTruck(1);
        EXPECT_EQ(ObstacleTurn(), after);
    }
}

// One cell lowers two goals, the block's and the rope's, each from 9 to 8.
TEST_F(Trucks, CountACoveredBlockAndItsCover) {
    game.Build({.board = "truck.S1.C2 1+rope.L3", .goals = "BA.C1:9-LA:9"});
    HitEveryTruck(1);
    EXPECT_EQ(ObstacleTurn(), "2 truck");
    EXPECT_EQ(game.GoalLeft(0), 8);
    EXPECT_EQ(game.GoalLeft(1), 8);
}

TEST_F(Trucks, CountAndFireASpecialOnceEvenWhenItIsAlreadyPopping) {
    for (const std::string special : {"V", "B"}) {
        // The plate takes every hit, so its health tells how often the special went off.
        const auto play = [&](bool hitSpecial, bool drive) {
            game.Build({.board = "# plate . / # . . / truck.S1 " + special + " #", .goals = "BD:9-BE:9"});
            if (drive) Block(0).SetPopByHammer();
            if (hitSpecial) Block(1).SetPopByHammer();
            if (drive) TheBoard().RunObstacle();
            Rest();
            // The two goals start at 18 together. A special counted once leaves 17, whichever of
            // the two kinds it is.
            EXPECT_EQ(game.GoalLeft(0) + game.GoalLeft(1), 17) << special;
            return Block(1, 1).health;
        };
        const int afterOneBlast = play(true, false);
        // If the blast never reached the plate, all three runs would agree and the comparisons
        // below would prove nothing.
        EXPECT_LT(afterOneBlast, 7);
        EXPECT_EQ(play(false, true), afterOneBlast) << special;
        EXPECT_EQ(play(true, true), afterOneBlast) << special;
    }
}

} // namespace
} // namespace Tolva::Testing
