/*
 * Checks which move the game hints at, when the hint appears, and how a board without moves is
 * shuffled. Boards are written as short pictures, so a test can compare the board before and
 * after. The hint search and the shuffle check are run on the same boards, because they answer
 * related but different questions. Shuffled boards are then given to that check again, which must
 * find a move.
 */
#include <algorithm>

#include "board/Board.h"
#include "board/blocks/BlockBase.h"
#include "engine/BoardUtil.h"
#include "engine/GameEngine.h"
#include "engine/shuffle/ShuffleUtil.h"
#include "framework/GameManager.h"
#include "framework/Global.h"
#include "support/BoardGame.h"

namespace Tolva::Testing {
namespace {

using enum E_MATCHTYPE;

// A board with its best move: the expected match, or none, and how many blocks the hint shows. The
// shuffle answer is kept separately because the two can disagree: a lone bomb is offered as a
// hint, yet the board still needs a shuffle.
struct HintCase {
    const char* name;
    const char* board;
    std::optional<E_MATCHTYPE> best;
    size_t blocks;
    bool needsShuffle;
};

// clang-format off
const HintCase HintCases[] = {
    {"three",                      "1 1 2 1",                 NORMAL,                  3, false},
    {"four beats three",           "2 2 1 2 3 / 1 1 3 1 4",   NORMAL_LINE,             4, false},
    {"a square",                   "1 2 1 / 1 1 3",           NROMAL_PLANE,            4, false},
    {"into an empty cell",         "1 1 . 1",                 NORMAL,                  3, false},
    {"a rainbow beats any match",  "R 2 1 2 3 / 1 1 3 1 1",   COMBINATION_WILD_NORMAL, 2, false},
    {"two specials",               "1 R # V P",               COMBINATION_DOUBLEBOMB,  2, false},
    {"rainbow and bomb",           "V P # B R",               COMBINATION_WILD_BOMB,   2, false},
    {"two rainbows",               "B R R",                   COMBINATION_DOUBLEWILD,  2, false},
    {"a lone bomb",                "1 B 2",                   NORMAL,                  1, true},
    {"a lone rainbow is no move",  "shield R box",            std::nullopt,            0, true},
    {"a covered block stays",      "1 1 2 1+ice",             std::nullopt,            0, true},
    {"a pipe is no slot",          "1 1 pipe 1",              std::nullopt,            0, true},
};
// clang-format on

TEST(Hints, OfferTheBestMove) {
    BoardGame game;
    for (const HintCase& test : HintCases) {
        SCOPED_TRACE(test.name);
        game.Build({.board = test.board});
        HintModule hints;
        EXPECT_EQ(hints.SetHint(game.TheBoard()), test.best.has_value());
        EXPECT_EQ(hints.SetHint(game.TheBoard()), test.best.has_value()) << "from the cache";
        if (const auto& hint = hints.Current()) {
            EXPECT_EQ(hint->matchType, test.best);
            EXPECT_EQ(hint->blocks.size(), test.blocks);
        }
        EXPECT_EQ(ShuffleUtil::CheckSuffleNessesary(game.TheBoard()), test.needsShuffle);
        // Searching for moves must leave the blocks as they were.
        EXPECT_EQ(game.Picture(), test.board);
    }
}

TEST(Hints, ShowAfterTwoSecondsUntilThePlayerActs) {
    BoardGame game({.board = "1 1 2 1 3"});
    const HintModule& hints = game.Engine().Hints();
    const auto expectHintAfterTwoSeconds = [&] {
        // At 60 frames a second the hint is due after 120 frames, so 115 must be too early and 125
        // enough.
        game.Frames(115);
        EXPECT_FALSE(hints.IsHintOn());
        game.Frames(10);
        EXPECT_TRUE(hints.IsHintOn());
    };
    expectHintAfterTwoSeconds();

    // This swap matches nothing, but it still counts as an action and starts the wait again.
    game.Swipe({3, 0}, {4, 0});
    game.Settle();
    expectHintAfterTwoSeconds();

    game.Tap({0, 0});
    // Well past the wait, yet the hint stays away after a tap.
    game.Frames(200);
    EXPECT_FALSE(hints.IsHintOn());
}

TEST(Hints, NeverShowABlockThatAnAdBoosterHasReplaced) {
    BoardGame game({.board = "1 1 2 1"});
    Global::GameMgr().SetStateApplyBoosterForAds();
    game.Settle();
    for (const BlockBase* const block : game.Engine().Hints().Current()->blocks) {
        // A block without a cell is no longer on the board, so a hint found before the booster
        // must not be kept.
        EXPECT_NE(block->boardcell, nullptr);
    }
}

// Puts the characters in order, so that two pictures are equal when they hold the same pieces in
// different places.
std::string Sorted(std::string text) {
    std::ranges::sort(text);
    return text;
}

TEST(Reshuffle, LeavesAMoveAndNoMatch) {
    const char* const boards[] = {
        "1 2 3 4 5 / 3 4 5 1 2 / 5 1 2 3 4 / 2 3 4 5 1",
        "1 2 box 4 5 / 3 4+ice 5 1+rope 2 / 5 1+rope B 3 4 / 2 3 # 5 shield",
        // Barely enough blocks.
        "1 2 1 3 1",
        // The only three in a row that is free of the pipe lies in the top row.
        "1 2 3 1 / # # # # / 1 2 pipe 3",
    };
    BoardGame game;
    for (const char* const picture : boards) {
        // The shuffle is random, so each board gets several rounds.
        for (int round = 0; round < 8; ++round) {
            SCOPED_TRACE(picture);
            game.Build({.board = picture});
            Board& board = game.TheBoard();
            std::vector<std::pair<BoardCell*, BlockBase*>> staying;
            for (BoardCell* const cell : board.Cells()) {
                // Blocks that may not move are noted with their cells, and must be the very same
                // objects there afterwards.
                if (!cell->IsBlockShufflable()) staying.emplace_back(cell, cell->block);
            }
            const std::string before = game.Picture();

            ASSERT_TRUE(ShuffleUtil::Shuffle(board));
            // Gives the blocks time to reach their new cells before the board is judged.
            game.Frames(45);
            EXPECT_TRUE(game.Engine().IsBoardStable());
            // No block may be lost, added or changed, only moved.
            EXPECT_EQ(Sorted(game.Picture()), Sorted(before));
            EXPECT_FALSE(ShuffleUtil::CheckSuffleNessesary(board)) << game.Picture();
            for (const auto& [cell, block] : staying) {
                EXPECT_EQ(cell->block, block);
            }
        }
    }
}

TEST(Reshuffle, BuildsOnCoveredBlocksWhenNoPlainPatternFits) {
    // Either pattern of the bottom row would line up with one of the roped pairs.
    BoardGame game;
    // Both 1 1 x 1 and 1 x 1 1 need a 1 in the first and fourth columns, right below two roped
    // ones, which would already be a match. A 1 beside such a column works instead, as it can be
    // swiped under the pair.
    game.Build({.board = "1+rope # # 1+rope # 1 # 1 / 1+rope # # 1+rope # # # # / 2 3 1 4 # # # #"});
    ASSERT_TRUE(ShuffleUtil::Shuffle(game.TheBoard()));
    game.Frames(45);
    EXPECT_FALSE(ShuffleUtil::CheckSuffleNessesary(game.TheBoard())) << game.Picture();
}

TEST(Reshuffle, LeavesAHopelessBoardAsItWas) {
    // Without three in line, a row of nine holds at most six blocks of colour 1. This board has
    // seven to a row, so no arrangement avoids a match.
    std::string nearlyOneColour = "2 1 1 1 1 1 1 1 2";
    for (int row = 1; row < Board::rowCount; ++row) {
        nearlyOneColour += " / 1 1 1 2 1 3 1 1 1";
    }
    BoardGame game;
    // The other boards fail for simpler reasons, such as too few blocks of one colour or no
    // neighbouring cells to line them up in.
    for (const std::string picture :
         {"box V", "1 1 2 2 3", "1 # 1 # 1 # 2", "1 1 pipe 1 # 2", nearlyOneColour.c_str()}) {
        game.Build({.board = picture});
        EXPECT_FALSE(ShuffleUtil::Shuffle(game.TheBoard())) << picture;
        EXPECT_EQ(game.Picture(), picture);
        // A shuffle that gives up must also leave the board consistent, not just looking the same.
        EXPECT_EQ(Drive::FindBoardFault(game.TheBoard()), std::nullopt);
    }
}

} // namespace
} // namespace Tolva::Testing
