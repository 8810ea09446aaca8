/*
 * Plays whole turns and checks the order of the engine's states, along with what ends a level: a
 * win, a loss, a retry or a dead board. A swipe or an item starts a turn, StatesUntil or RunUntil
 * lets it run, and the picture, the counters in the shared GameState and the popups on show tell
 * the result. Many boards carry a second, separate group of blocks with a move in it, because a
 * board without one would be shuffled or lost and hide what is tested.
 */
#include "board/Board.h"
#include "board/blocks/BlockBase.h"
#include "data/ItemTypes.h"
#include "data/user/UserManager.h"
#include "engine/GameEngine.h"
#include "engine/GameState.h"
#include "engine/PowerUpSlotData.h"
#include "framework/GameManager.h"
#include "framework/Global.h"
#include "framework/bus/BroadcastHandler.h"
#include "framework/bus/Messages.h"
#include "platform/scene/Camera.h"
#include "support/BoardGame.h"

namespace Tolva::Testing {
namespace {

using enum E_EngineState;
using States = std::vector<E_EngineState>;

/// Two separate moves: (3, 0) to (2, 0), and (8, 0) to (7, 0).
constexpr const char* TwoMoves = "1 1 2 1 # 3 3 4 3";

/// The states that the engine is seen in from now until it reaches `last`.
States StatesUntil(BoardGame& game, E_EngineState last) {
    States seen;
    game.RunUntil([&] {
        // Repeats are folded, so one entry stands for any number of frames. A state that comes and
        // goes between two checks is not listed.
        if (seen.empty() || seen.back() != game.State()) seen.push_back(game.State());
        return game.State() == last;
    });
    return seen;
}

TEST(Turn, ASwapRunsEveryPhaseAndAFakeSwapNone) {
    BoardGame game({.board = TwoMoves});
    game.Swipe({1, 0}, {2, 0});
    EXPECT_EQ(StatesUntil(game, USERTURN), (States{FAKESWAP, USERTURN}));
    EXPECT_TRUE(game.HasPlayed("sfx_block_common_miss"));

    game.Swipe({3, 0}, {2, 0});
    EXPECT_EQ(StatesUntil(game, USERTURN), (States{POSTSWAP, SYSTEM, OBSTACELTURN, PREUSERTURNOBSTACLETURN,
                                                   SHOWINGCOMBOTOASTEFFECT, USERTURN}));
    EXPECT_TRUE(game.HasPlayed("sfx_block_common_move"));
}

/// Counts what the engine tells the HUD.
struct HudListener : BroadCastHandler {
    std::string HandlerName() const override { return "HudListener"; }
    eBroadcastHandlerType GetHandlerType() const override { return eBroadcastHandlerType::WIDGET; }
    void OnSubscribe(const IBroadcast& message) override {
        if (message.As<MsgShow5MovesLeft>()) ++warnings;
        if (message.As<MsgIngameAdsDisable>()) ++firstTouches;
        if (const auto* enable = message.As<MsgIngameItemEnable>()) itemBar.push_back(enable->Enable);
    }

    int warnings = 0;
    int firstTouches = 0;
    std::vector<bool> itemBar;
};

TEST(Turn, TheHudHearsOfTheFirstTouchAndOfFiveMovesLeftOnce) {
    HudListener hud;
    BoardGame game({.board = std::string("2 2 5 2 / # / ") + TwoMoves, .moves = 6});
    hud.SubscribeHandler();
    const auto swipe = [&game](int from, int to) {
        game.Swipe({from, 0}, {to, 0});
        game.Settle();
    };
    swipe(3, 2);
    EXPECT_EQ(hud.warnings, 1);
    // This swap matches nothing, so the count stays at 5 and the warning must not come a second
    // time.
    swipe(6, 7);
    swipe(8, 7);
    EXPECT_EQ(game.Moves(), 4);
    EXPECT_EQ(hud.warnings, 1);
    EXPECT_EQ(hud.firstTouches, 1);
    // The item bar goes off and on again for each of the three swipes, the fake one included.
    EXPECT_EQ(hud.itemBar, (std::vector{false, true, false, true, false, true}));
}

TEST(Turn, SwapsDoWithoutTheirTrails) {
    BoardGame game({.board = TwoMoves});
    // One fake and one real swap run with the four effects null, so neither way may depend on
    // them.
    GameEngine::SWAP_EFFECT_0 = GameEngine::SWAP_EFFECT_1 = nullptr;
    GameEngine::SWAP_EFFECT_BACK_0 = GameEngine::SWAP_EFFECT_BACK_1 = nullptr;
    game.Swipe({1, 0}, {2, 0});
    game.Settle();
    game.Swipe({3, 0}, {2, 0});
    game.Settle();
    EXPECT_EQ(game.Picture(), ". . . 2 # 3 3 4 3");
}

TEST(Turn, ACascadeCountsAComboThatEndsWithTheTurn) {
    BoardGame game({.board = "2 / 1 / 1 / 3 1 / 2 4 / 2 5 # 3 3 4 3"});
    // Column 0 then reads 2 2 1 1 1 2 from below. The 1s go, the upper 2 falls onto the other two,
    // and this second match is the one that counts; the player's own match leaves the combo at 0.
    game.Swipe({1, 2}, {0, 2});
    game.RunUntil([&] { return game.State() == SYSTEM; });
    EXPECT_EQ(GameState::Instance().CurrentCombo(), 1);
    game.Settle();
    EXPECT_EQ(GameState::Instance().CurrentCombo(), 0);
    EXPECT_FALSE(GameState::Instance().isCountingCombo);
}

TEST(Turn, MeetingTheGoalsWithTheLastMoveWins) {
    BoardGame game({.board = TwoMoves, .goals = "BA.C1:3", .moves = 1});
    // One swap spends the last move and removes the three 1s of the goal, so both endings are due
    // at once and the win must come first.
    game.Swipe({3, 0}, {2, 0});
    game.Settle();
    EXPECT_EQ(StatesUntil(game, END), (States{PREFINALE, FINALE, POSTFINALE, END}));
    EXPECT_TRUE(game.TheDriver().IsShowing("GameClearPopupWidget"));
    EXPECT_EQ(Drive::BoardPlayer::FindEngine(), nullptr);
    EXPECT_EQ(Global::UserMgr().GetLevel(), 2);
}

TEST(Turn, TheFinaleCanBeSkippedAndStillPaysForTheMovesLeft) {
    const auto framesOfFinale = [](bool skips) {
        BoardGame game(
            {.board = "?+gen ?+gen ?+gen ?+gen / 4 5 3 4 / 5 3 4 5 / 1 1 2 1", .goals = "BA.C1:3"});
        game.Swipe({3, 0}, {2, 0});
        game.RunUntil([&] { return game.State() == FINALE; });
        int frames = 0;
        // A tap is counted as two frames, like the wait. The limit ends the loop if END never
        // comes.
        for (; game.State() != END && frames < 6000; frames += 2) {
            if (skips) {
                game.Tap({0, 0});
            } else {
                game.Frames(2);
            }
        }
        EXPECT_EQ(GameState::Instance().RemainMove, 19);
        return frames;
    };
    const int skipped = framesOfFinale(true);
    EXPECT_GT(skipped, 30) << "a tap before the hint does nothing";
    EXPECT_LT(skipped, framesOfFinale(false));
}

TEST(Turn, OutOfMovesWaitsForTheContinuePopup) {
    BoardGame game({.board = TwoMoves, .moves = 1});
    game.Swipe({3, 0}, {2, 0});
    game.Settle();
    game.Frames(120);
    EXPECT_EQ(game.State(), OUTOFMOVE);
    EXPECT_TRUE(game.TheDriver().IsShowing("ContinuePopupWidget"));

    // The move has to be added before the popup closes: closing it with no move left ends the
    // level, as the second half shows.
    GameState::Instance().AddMove(1, false);
    game.ClosePopups();
    EXPECT_EQ(game.State(), USERTURN);

    game.Swipe({8, 0}, {7, 0});
    game.Settle();
    game.ClosePopups();
    EXPECT_EQ(game.State(), END);
    EXPECT_TRUE(game.Engine().IsGameEnd());
    EXPECT_TRUE(game.TheDriver().IsShowing("GameStartPopupWidget"));
}

TEST(Turn, ALoneSpecialIsAMoveOnTheFirstTurnOnly) {
    // No swap here makes a match, so the first turn is open only because of B and V. Once V is
    // fired, B alone no longer counts, and the board is shuffled at no cost in moves.
    BoardGame game({.board = "B # 1 2 1 3 1 # V"});
    EXPECT_EQ(game.State(), USERTURN);
    game.DoubleTap({8, 0});
    game.Settle();
    EXPECT_EQ(StatesUntil(game, USERTURN), (States{SHOWINGSHUFFLESLIDE, SHUFFLE, USERTURN}));
    EXPECT_EQ(game.Moves(), 19);
}

TEST(Turn, ABoardWithoutAnyMoveEndsInANoticeAndALoss) {
    // Three different colours cannot make a match in any order, so a shuffle would not help.
    BoardGame game({.board = "1 2 3"});
    game.RunUntil([&] { return game.State() == SHOWINGNOPOSSIBLEMOVESLIDE; });
    game.Frames(120);
    EXPECT_TRUE(game.TheDriver().IsShowing("SystemPopupWidget"));

    game.TheDriver().Press("SystemPopupWidget", "btn_red");
    game.RunUntil([&] { return game.State() == END; });
    EXPECT_TRUE(game.TheDriver().IsShowing("GameStartPopupWidget"));
}

TEST(Turn, AnItemThatWinsOnADeadBoardStillWins) {
    BoardGame game({.board = "1 1 2 1", .goals = "BA.C1:1"});
    // Leaves . 1 2 1, which has no move, so the goal must be looked at before the dead board.
    game.UseItem(eItemsType::SINGLEHAMMER, {0, 0});
    game.RunUntil([&] { return game.State() == END; });
    EXPECT_TRUE(game.TheDriver().IsShowing("GameClearPopupWidget"));
}

TEST(Turn, AnItemIsArmedUntilItFindsATargetAndThenRunsToItsEnd) {
    BoardGame game({.board = "drop bubble . / # / 1 1 2 1 # 3 3 4 3"});
    GameState& state = GameState::Instance();
    state.SetCurrentItem(eItemsType::SINGLEHAMMER);
    game.Tap({0, 2});
    EXPECT_EQ(game.State(), ITEM);
    EXPECT_EQ(game.Engine().gameCamera->depth, 2);
    state.SetCurrentItem(eItemsType::NONE);
    EXPECT_EQ(game.State(), USERTURN);
    EXPECT_EQ(game.Engine().gameCamera->depth, 1);

    game.UseItem(eItemsType::SINGLEHAMMER, {0, 0});
    // Too late to disarm: the hammer has found its target, so ITEM lasts until the hit is done.
    state.SetCurrentItem(eItemsType::NONE);
    EXPECT_EQ(game.State(), ITEM);
    game.Settle();
    EXPECT_EQ(game.Picture(), "drop bubble . # # # # # # / # # # # # # # # # / . 1 2 1 # 3 3 4 3");
    EXPECT_EQ(game.Moves(), 20);
    // The hammer broke up the move of the 1s, so the hint has to point at the 3s.
    EXPECT_EQ(game.Engine().Hints().Current()->blocks[0]->color, 3);
}

TEST(Turn, AnAdBoosterThatComesDuringATurnWaitsForItsEnd) {
    // Whichever booster is drawn, it takes what is left of the bottom row and spares the next move.
    BoardGame game({.board = "3 3 4 3 / # / 1 1 2 1 5"});
    game.Swipe({3, 0}, {2, 0});
    Global::GameMgr().SetStateApplyBoosterForAds();
    EXPECT_EQ(StatesUntil(game, USERTURN), (States{POSTSWAP, SYSTEM, OBSTACELTURN, PREUSERTURNOBSTACLETURN,
                                                   SHOWINGCOMBOTOASTEFFECT, APPLYBOOSTER, USERTURN}));
    EXPECT_FALSE(game.TheBoard().GetSpecialBlocks().empty());
}

TEST(Turn, AnAttachedPowerUpIsChargedByItsColourAndAppliedWhenReady) {
    BoardGame game({.board = "1 1 2 1 # 3 3 4 3 / # / 5 5 2 5"});
    const auto slot = std::make_shared<PowerUpSlotData>();
    slot->targetcount = 3;
    GameState::Instance().PowerupSlotData = slot;

    // Clears three 3s, which do not charge the slot, so applying it changes nothing. The three 1s
    // of the later swap bring it to its target of 3.
    game.Swipe({8, 2}, {7, 2});
    game.Settle();
    game.Engine().SetStateApplyPowerup();
    EXPECT_EQ(game.State(), USERTURN);

    game.Swipe({3, 2}, {2, 2});
    game.Settle();
    EXPECT_EQ(slot->currenttargetcount(), 3);
    game.Engine().SetStateApplyPowerup();
    // The charge is spent at once, before APPLYPOWERUP has run out.
    EXPECT_EQ(slot->currentRealCount, 0);
    EXPECT_EQ(StatesUntil(game, USERTURN), (States{APPLYPOWERUP, USERTURN}));
}

TEST(Turn, SuspensionHoldsEverything) {
    BoardGame game({.board = TwoMoves});
    game.Swipe({3, 0}, {2, 0});
    game.Engine().SetSuspend(true);
    game.Frames(120);
    // The swap is already on the board, but its match of three 1s stays unresolved through 120
    // frames.
    EXPECT_EQ(game.Picture(), "1 1 1 2 # 3 3 4 3");
    game.Engine().SetSuspend(false);
    game.Settle();
    EXPECT_EQ(game.Picture(), ". . . 2 # 3 3 4 3");
}

TEST(Turn, ARetryInTheMiddleOfATurnStartsClean) {
    const Drive::LevelSketch level{.board = "P B 1 # 3 3 4 3"};
    BoardGame game(level);
    GameState& state = GameState::Instance();
    Global::GameMgr().SetInitFailAds();
    EXPECT_EQ(state.FailAttempCount, 1);
    // Leaves a combination half done, with the board frozen. GameState outlives the level, so
    // Start must reset it, or the next try would begin with a frozen board and an old combo.
    game.Swipe({0, 0}, {1, 0});
    state.SetCurrentCombo(3);
    ASSERT_TRUE(state.IsBoardFreeze);

    game.Start(level);
    EXPECT_EQ(game.Picture(), level.board);
    EXPECT_EQ(game.Moves(), 20);
    EXPECT_FALSE(state.IsBoardFreeze);
    EXPECT_EQ(state.CurrentCombo(), 0);
    EXPECT_EQ(state.FailAttempCount, 0);
}

} // namespace
} // namespace Tolva::Testing
