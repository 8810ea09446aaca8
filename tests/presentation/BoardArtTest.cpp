/*
 * Damages obstacles on real boards and reads the result from the board's picture and from the
 * skins' children, to check that the art covers what levels can ask for.
 */
#include "board/blocks/BlockBase.h"
#include "board/tiles/TileBase.h"
#include "platform/core/Format.h"
#include "support/BoardGame.h"

namespace Tolva::Testing {
namespace {

// A template or state that the content lacks is logged as an error, which fails the test.
TEST(BoardArt, EveryObstacleHasALookAndAHitForEachHealthALevelCanGiveIt) {
    constexpr int MostHealth = 9;
    constexpr int FramesPerHit = 30;
    BoardGame game;
    game.Build({.board = "# # # # # # # plate.L9 . / "
                         "box.L9 wood.L9 shield.L9 gamcho.L9 1+ice.L9 2+rope.L9 3+slime.L9 . . / "
                         "# # # # # # # # .+grass.L9"});

    for (int hit = 0; hit < MostHealth; ++hit) {
        // Row 0 is the last row of the text. Column 7 hits the plate, written one row higher,
        // through the cell below it. The frames after each round let one hit show before the next.
        for (int col = 0; col <= 7; ++col) game.Cell({col, 1}).block->SetPop(false, false);
        game.Cell({8, 0}).tile->SetPop();
        game.Frames(FramesPerHit);
    }
    // Ice, rope and slime are worn away and leave their pieces 1, 2 and 3 whole.
    EXPECT_EQ(game.Picture(), "# # # # # # # . . / . . . . 1 2 3 . . / # # # # # # # # .");
}

TEST(BoardArt, CoralShowsTheOneBedOfItsGroup) {
    BoardGame game;
    game.Build({.board = "gamcho.C1 gamcho.C2 gamcho.C4 gamcho.C5"});

    std::vector<std::string> shown;
    for (int col = 0; col < 4; ++col) {
        for (const SceneObject* bed : game.Cell({col, 0}).block->Skin()->Find("Body/Beds")->Children()) {
            if (bed->IsActiveSelf()) shown.push_back(bed->name);
        }
    }
    // Four names for four blocks means one active bed each. There are four beds, so colour 5
    // starts again at Group_1.
    EXPECT_EQ(shown, (std::vector<std::string>{"Group_1", "Group_2", "Group_4", "Group_1"}));
}

} // namespace
} // namespace Tolva::Testing
