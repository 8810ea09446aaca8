/*
 * Plays a level through the driver's touches and waits for the game between them. A level is
 * built, its intro passed, and then turns alternate between `Settle`, which runs the game until
 * the board takes input, and a move. Cells become screen points at the moment of the touch, and
 * the engine is looked up afresh through globals, so nothing about the board is kept between
 * calls. Waits on the board go through the private `Until`, which adds the board's condition to a
 * timeout.
 */
#include "drive/BoardPlayer.h"

#include <algorithm>

#include "board/Board.h"
#include "drive/BoardReport.h"
#include "drive/Driver.h"
#include "engine/GameEngine.h"
#include "engine/GameState.h"
#include "framework/Constants.h"
#include "framework/GameManager.h"
#include "framework/Global.h"
#include "framework/page/PageManager.h"
#include "framework/util/TolvaUtils.h"
#include "framework/widget/WidgetBase.h"
#include "framework/widget/WidgetManager.h"
#include "platform/assets/Assets.h"
#include "platform/core/Format.h"
#include "platform/core/Runtime.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneObject.h"

namespace Tolva::Drive {
namespace {

using enum E_EngineState;
using Platform::TouchPhase;

E_EngineState State() {
    return Global::GameMgr().GetEngineState();
}

} // namespace

// An engine without a board counts as none, so callers may use `CurrentBoard` without testing it.
GameEngine* BoardPlayer::FindEngine() {
    GameEngine* const engine = Global::GameMgr().Engine();
    return engine && engine->CurrentBoard() ? engine : nullptr;
}

GameEngine& BoardPlayer::Engine() {
    GameEngine* const engine = FindEngine();
    if (!engine) throw CommandError("there is no board");
    return *engine;
}

// Waits first for a page that is not in transition, then loads the level and closes what lies over
// the old page. On the ingame page the level starts in place, and from any other page a transition
// leads there.
void BoardPlayer::BuildLevel(int level) {
    const auto pageIsEntered = [this] {
        return !_driver.Page().empty() && !Global::PageMgr().IsTransitioning();
    };
    _driver.Until(pageIsEntered, "a page");
    if (!Global::GameMgr().Init(level))
        throw CommandError(Platform::Format("level {0} does not load", level));

    ClosePopups();
    if (_driver.Page() == Constants::INGAME_PAGE_NAME) {
        Global::GameMgr().StartLevel();
        return;
    }
    Global::PageMgr().Transition(TolvaUtils::PAGE_INGAME_DEFAULT);
    _driver.UntilPage(Constants::INGAME_PAGE_NAME);
}

void BoardPlayer::BuildLevel(int level, std::string_view text) {
    // The game shares the file with whoever holds it.
    const auto file = Platform::TheAssets().Load<Platform::TextAsset>("LevelDatas/" + std::to_string(level));
    // The changed text must be in place before the level is loaded. `file` is held until the build
    // returns, so the altered asset stays alive throughout.
    file->text = text;
    BuildLevel(level);
}

void BoardPlayer::ClosePopups() {
    for (WidgetBase* const popup : Global::WidgetMgr().GetAllActivePopupWidget()) {
        popup->Hide(0);
    }
    Global::GameMgr().SetPopupClosed();
}

// Popups are closed inside the polled condition, because the goal and the tutorial can appear one
// after the other during the wait. The comparison relies on the order of `E_EngineState`: values
// before `USERTURN` count as intro.
void BoardPlayer::PassIntro() {
    Until([] {
        if (State() == SHOWINGSTARTSLIDE || State() == TUTORIAL) ClosePopups();
        return State() >= USERTURN && State() != APPLYBOOSTER;
    });
}

Vec2 BoardPlayer::ScreenPoint(Vec2Int cell) {
    const GameEngine& engine = Engine();
    const BoardCell* const target = engine.CurrentBoard()->getBoardCellByPos(cell.x, cell.y);
    if (!target) throw CommandError(Platform::Format("{0} {1} is off the grid", cell.x, cell.y));

    const Vec2 world = GameEngine::BOARD_CONTAINER->LocalToWorld().Point(target->DisplayPosition());
    // The driver's screen counts y the other way round from the camera's, hence the flip.
    return FlipY(engine.gameCamera->WorldToScreen().Point(world));
}

void BoardPlayer::Touch(TouchPhase phase, Vec2Int cell) {
    _driver.Touch(phase, ScreenPoint(cell));
}

void BoardPlayer::Tap(Vec2Int cell) {
    _driver.Tap(ScreenPoint(cell));
}

void BoardPlayer::Swipe(Vec2Int from, Vec2Int to) {
    // The end point is worked out before the finger goes down. A target off the grid thus throws
    // without leaving a touch begun, and movement on the board cannot shift it.
    const Vec2 end = ScreenPoint(to);
    Touch(TouchPhase::Began, from);
    _driver.Touch(TouchPhase::Moved, end);
    _driver.Touch(TouchPhase::Ended, end);
}

// A timeout alone says little, so the error is thrown again with the engine's state and the first
// board fault. If the board has gone, the original error passes on unchanged.
void BoardPlayer::Until(const std::function<bool()>& done) {
    try {
        _driver.Until(done, "the board to settle");
    } catch (const CommandError& error) {
        const GameEngine* const engine = FindEngine();
        if (!engine) throw;
        throw CommandError(
            Platform::Format("{0}; engine {1}; {2}", error.what(), ToName(State()),
                             FindBoardFault(*engine->CurrentBoard()).value_or("no block moves")));
    }
}

E_EngineState BoardPlayer::UntilState(std::initializer_list<E_EngineState> states) {
    Until([states] { return std::ranges::count(states, State()) > 0; });
    return State();
}

bool BoardPlayer::IsPopupFadingOut() {
    const auto& widgets = Global::WidgetMgr();
    return widgets.IsAnyPopupOnScreen() && widgets.GetAllActivePopupWidget().empty();
}

void BoardPlayer::Settle() {
    if (!Global::GameMgr().Engine()) throw CommandError("no level is being played");
    const E_EngineState state = UntilState({USERTURN, OUTOFMOVE, END, SHOWINGNOPOSSIBLEMOVESLIDE});
    // The engine can reach the player's turn while a closed popup still fades over the board, so
    // the turn alone is not enough.
    if (state == USERTURN) Until([] { return !IsPopupFadingOut(); });
    if (state != SHOWINGNOPOSSIBLEMOVESLIDE) return;

    // A board without any move ends once its notice has been read.
    _driver.Press("SystemPopupWidget", "btn_red");
    UntilState({END});
}

void BoardPlayer::MakeBotMove() {
    const std::optional<BotMove> move = ChooseMove(*Engine().CurrentBoard());
    if (!move) throw CommandError("the bot finds no move in the player's turn");

    // A cell left selected by an earlier tap would take part in the double tap.
    const BoardCell* const selected = Engine().Input().SelectedCell();
    // The move counter is the proof that a move was accepted: if it is the same after the touches,
    // the board ignored them.
    const int movesBefore = GameState::Instance().CurrentMove;
    if (move->IsDoubleTap()) {
        if (selected) Tap({selected->Col, selected->Row});
        // If clearing the selection has taken the engine out of the player's turn, the bot's own
        // move is not attempted.
        if (State() != USERTURN) return;
        Tap(move->from);
        Tap(move->from);
    } else {
        Swipe(move->from, move->to);
    }
    if (GameState::Instance().CurrentMove == movesBefore)
        throw CommandError("the board did not take the bot's move");
}

int BoardPlayer::Play(int moves) {
    int made = 0;
    // Settling comes before the first test and after each move, so the state is one at rest
    // whenever it is looked at. With `moves` at 0 the board is still settled once.
    for (Settle(); made < moves && State() == USERTURN; Settle()) {
        MakeBotMove();
        ++made;
    }
    return made;
}

void BoardPlayer::PlayAndInspect(const std::function<bool()>& actsInstead) {
    for (;;) {
        const E_EngineState state = UntilState({USERTURN, OUTOFMOVE, PREFINALE, SHOWINGNOPOSSIBLEMOVESLIDE});
        // Inspected at every rest, including the last one before the finale, so a fault is
        // reported close to the move that caused it.
        if (const auto fault = FindBoardFault(*Engine().CurrentBoard())) throw CommandError(*fault);
        if (state != USERTURN) break;
        if (!actsInstead || !actsInstead()) MakeBotMove();
    }

    // With three colours a finale can feed itself for minutes; like a player, skip a long one.
    constexpr int FramesWatched = 20 * 60;
    // Watches at most 1200 frames of the finale and stops as soon as it is over.
    for (int frame = 0; frame < FramesWatched && (State() == PREFINALE || State() == FINALE); ++frame) {
        _driver.Frames();
    }
    // Taps count only once the hint shows, which pieces in flight can put off.
    for (int taps = 0; taps < FramesWatched * 3 && State() == FINALE; ++taps) {
        // Any cell will do, as the tap is meant for the screen and not for a block.
        Tap({0, 0});
    }
    Settle();
}

} // namespace Tolva::Drive
