/*
 * Feeds touches into a running board and checks which of them become moves. A BoardGame plays a
 * board sketched as text, rows from top to bottom with row 0 last, so {2, 0} is the third cell of
 * the last row. Swipe, Tap or raw Touch phases go in, and the result is read from the engine
 * state, the move counter, the selected cell or the picture. A fresh game here has 20 moves, so 19
 * means that one was used.
 */
#include "board/Board.h"
#include "board/blocks/BlockBase.h"
#include "engine/GameEngine.h"
#include "engine/GameState.h"
#include "framework/Global.h"
#include "framework/widget/WidgetManager.h"
#include "support/BoardGame.h"

namespace Tolva::Testing {
namespace {

using enum E_EngineState;
using Platform::TouchPhase;

/// Swapping (2, 0) with (3, 0) makes three of colour 1.
constexpr const char* OneMove = "3 4 5 3 4 / 4 5 3 4 5 / 1 1 2 1 3";

struct SwapCase {
    const char* name;
    const char* board;
    /// The swipe always starts here and goes one cell to the right.
    int col;
    /// The state that it starts; USERTURN when it is no swap at all.
    E_EngineState starts;
};

// Every board ends in a real move, which keeps it from being reshuffled.
// clang-format off
const SwapCase Swaps[] = {
    {"a match",                 "2 2 3 2 # 1 1 2 1",           2, POSTSWAP},
    {"a match for the partner", "2 3 2 2 # 1 1 2 1",           0, POSTSWAP},
    {"a match in an empty cell","2 . 2 2 # 1 1 2 1",           0, POSTSWAP},
    {"no match",                "2 3 4 # # 1 1 2 1",           0, FAKESWAP},
    {"a line always swaps",     "3 V # # # 1 1 2 1",           0, POSTSWAP},
    {"a bomb into a gap",       "B . # # # 1 1 2 1",           0, POSTSWAP},
    {"rainbow and normal",      "3 R # # # 1 1 2 1",           0, POSTSWAP},
    {"rainbow and shield",      "R shield # # # 1 1 2 1",      0, FAKESWAP},
    {"rainbow and gap",         "R . # # # 1 1 2 1",           0, FAKESWAP},
    {"two lines",               "V H # # # 1 1 2 1",           0, COMBINE},
    {"plane and bomb",          "P B # # # 1 1 2 1",           0, COMBINE},
    {"from ice",                "2+ice 3 2 2 # 1 1 2 1",       0, USERTURN},
    {"into a rope",             "2 3+rope 2 2 # 1 1 2 1",      0, USERTURN},
    {"into a box",              "V box # # # 1 1 2 1",         0, USERTURN},
    {"into a pipe",             "2 pipe 2 2 # 1 1 2 1",        0, USERTURN},
};
// clang-format on

TEST(BoardInput, OnlyRealSwapsAndCombinationsUseAMove) {
    BoardGame game;
    for (const SwapCase& swap : Swaps) {
        SCOPED_TRACE(swap.name);
        game.Start({.board = swap.board});
        const std::string before = game.Picture();
        game.Swipe({swap.col, 0}, {swap.col + 1, 0});
        // Read before Settle, since the state that the swipe starts is gone once the turn has run
        // out.
        EXPECT_EQ(game.State(), swap.starts);

        game.Settle();
        const bool isReal = swap.starts == POSTSWAP || swap.starts == COMBINE;
        EXPECT_EQ(game.Moves(), isReal ? 19 : 20);
        EXPECT_EQ(game.Picture() != before, isReal);
    }
}

TEST(BoardInput, ASwipeFollowsItsMainDirectionAndSwapsOnce) {
    BoardGame game({.board = OneMove});
    game.Touch(TouchPhase::Began, {2, 0});
    game.Touch(TouchPhase::Moved, {4, 2});
    EXPECT_EQ(game.State(), USERTURN);
    // Two cells right and two up had no main direction, but two right and one up is mainly
    // horizontal. The block still moves just one cell, however far the finger has gone.
    game.Touch(TouchPhase::Moved, {4, 1});
    EXPECT_EQ(game.Picture(), "3 4 5 3 4 / 4 5 3 4 5 / 1 1 1 2 3");

    game.Start({.board = OneMove});
    game.Touch(TouchPhase::Ended, {4, 1});
    game.Touch(TouchPhase::Began, {2, 0});
    game.Touch(TouchPhase::Moved, {2, 1});
    game.Settle();
    // The finger is still down, and (3, 0) would make a match from (2, 0). One touch may swap only
    // once, even if that swap was a fake one.
    game.Touch(TouchPhase::Moved, {3, 0});
    EXPECT_EQ(game.State(), USERTURN);
    EXPECT_EQ(game.Moves(), 20);
}

TEST(BoardInput, TapsSelectMoveTheSelectionAndSwap) {
    BoardGame game({.board = OneMove});
    const BoardInput& input = game.Engine().Input();
    game.Tap({0, 2});
    game.Tap({0, 2});
    EXPECT_EQ(input.SelectedCell(), nullptr);

    game.Tap({0, 2});
    // (2, 0) is no neighbour of (0, 2), so the selection jumps there and no swap is tried.
    game.Tap({2, 0});
    EXPECT_EQ(input.SelectedCell(), &game.Cell({2, 0}));
    EXPECT_EQ(game.Moves(), 20);

    game.Tap({3, 0});
    EXPECT_EQ(input.SelectedCell(), nullptr);
    EXPECT_EQ(game.Moves(), 19);
}

TEST(BoardInput, ASecondTapFiresALineButNotARainbow) {
    // The row of # keeps the H apart from the R, and 1 1 2 1 leaves a move, so no reshuffle
    // changes the picture.
    BoardGame game({.board = "H 2 3 / # # # / R # # 1 1 2 1"});
    game.DoubleTap({0, 0});
    EXPECT_EQ(game.Moves(), 20);
    game.DoubleTap({0, 2});
    game.Settle();
    EXPECT_EQ(game.Moves(), 19);
    EXPECT_TRUE(game.Picture().starts_with(". . . "));
}

TEST(BoardInput, ATouchThatHasEndedHoldsNothing) {
    BoardGame game({.board = OneMove});
    const Vec2Int offBoard{7, 0};
    for (const TouchPhase end : {TouchPhase::Ended, TouchPhase::Canceled}) {
        // Had the ended touch kept (2, 0) as its start, reaching (3, 0) would make the match of
        // OneMove and leave USERTURN.
        game.Touch(TouchPhase::Began, {2, 0});
        game.Touch(end, offBoard);
        // The mouse hovers over the neighbour; then a drag comes in from outside.
        game.Touch(TouchPhase::Moved, {3, 0});
        game.Swipe(offBoard, {3, 0});
        EXPECT_EQ(game.State(), USERTURN);
    }
}

TEST(BoardInput, IsIgnoredWhileSuspendedOrUnderAMenuOrPopup) {
    BoardGame game({.board = OneMove});
    const auto swipeIsIgnored = [&game] {
        game.Swipe({2, 0}, {3, 0});
        return game.Moves() == 20;
    };

    game.Engine().SetSuspend(true);
    EXPECT_TRUE(swipeIsIgnored());
    // Each block is lifted before the next one is set, so every check has a single cause.
    game.Engine().SetSuspend(false);
    game.Engine().SetShowSettingMenu(true);
    EXPECT_TRUE(swipeIsIgnored());
    game.Engine().SetShowSettingMenu(false);

    Global::WidgetMgr().ShowSystemPopupWaitAds();
    EXPECT_TRUE(swipeIsIgnored());
}

TEST(BoardInput, HitsTheRightCellOnEveryScreenShape) {
    // The tall screen is limited by its width, 1080 / 720 = 1.5 pixels a unit, the wide one by its
    // height, 2048 / 1280 = 1.6.
    for (const Vec2Int screen : {Vec2Int{1080, 2400}, Vec2Int{1536, 2048}}) {
        BoardGame game(1, screen);
        game.Start({.board = OneMove});
        // A cell is 76 of the 720 by 1280 units that always fit the screen.
        const float pixelsPerUnit = std::min(screen.x / 720.0F, screen.y / 1280.0F);
        const Vec2 centre = Platform::ToVec2(screen) / 2 + Vec2{0, 16} * pixelsPerUnit;
        const BoardInput& input = game.Engine().Input();
        EXPECT_EQ(input.PickCell(centre), &game.Cell({2, 1}));
        // The board reaches 2.5 * 76 = 190 units to each side and 1.5 * 76 = 114 down from its
        // centre. So 185 right and 110 down is still in the corner cell, while 195 right is past
        // the edge and picks nothing.
        EXPECT_EQ(input.PickCell(centre + Vec2{185, -110} * pixelsPerUnit), &game.Cell({4, 0}));
        EXPECT_EQ(input.PickCell(centre + Vec2{195, 0} * pixelsPerUnit), nullptr);
    }
}

} // namespace
} // namespace Tolva::Testing
