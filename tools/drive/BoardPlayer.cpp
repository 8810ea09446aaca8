#include "drive/BoardPlayer.h"

#include "board/Board.h"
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
#include "platform/core/Format.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace Tolva::Drive {
namespace {

using enum E_EngineState;
using Platform::TouchPhase;

E_EngineState State() {
    return Global::GameMgr().GetEngineState();
}

} // namespace

GameEngine* BoardPlayer::FindEngine() {
    GameEngine* const engine = Global::GameMgr().Engine();
    return engine && engine->CurrentBoard() ? engine : nullptr;
}

GameEngine& BoardPlayer::Engine() {
    GameEngine* const engine = FindEngine();
    if (!engine) throw CommandError("there is no board");
    return *engine;
}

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

void BoardPlayer::ClosePopups() {
    for (WidgetBase* const popup : Global::WidgetMgr().GetAllActivePopupWidget()) {
        popup->Hide(0);
    }
    Global::GameMgr().SetPopupClosed();
}

void BoardPlayer::PassIntro() {
    _driver.Until(
        [] {
            if (State() == SHOWINGSTARTSLIDE || State() == TUTORIAL) ClosePopups();
            return State() >= USERTURN && State() != APPLYBOOSTER;
        },
        "the level's first turn");
}

void BoardPlayer::Touch(TouchPhase phase, Vec2Int cell) {
    const GameEngine& engine = Engine();
    const BoardCell* const target = engine.CurrentBoard()->getBoardCellByPos(cell.x, cell.y);
    if (!target) throw CommandError(Platform::Format("{0} {1} is off the grid", cell.x, cell.y));

    const Vec2 world = GameEngine::BOARD_CONTAINER->LocalToWorld().Point(target->DisplayPosition());
    _driver.Touch(phase, FlipY(engine.gameCamera->WorldToScreen().Point(world)));
}

void BoardPlayer::Tap(Vec2Int cell) {
    Touch(TouchPhase::Began, cell);
    Touch(TouchPhase::Ended, cell);
}

void BoardPlayer::Swipe(Vec2Int from, Vec2Int to) {
    Touch(TouchPhase::Began, from);
    Touch(TouchPhase::Moved, to);
    Touch(TouchPhase::Ended, to);
}

E_EngineState BoardPlayer::UntilState(std::initializer_list<E_EngineState> states) {
    _driver.Until([states] { return std::ranges::count(states, State()) > 0; }, "the board to settle");
    return State();
}

void BoardPlayer::Settle() {
    if (!Global::GameMgr().Engine()) throw CommandError("no level is being played");
    // A board without any move waits for its notice to be read.
    _driver.Until(
        [this] {
            if (State() == SHOWINGNOPOSSIBLEMOVESLIDE && _driver.IsShowing("SystemPopupWidget"))
                _driver.Back();
            return State() == USERTURN || State() == OUTOFMOVE || State() == END;
        },
        "the board to settle");
}

void BoardPlayer::MakeBotMove() {
    const std::optional<BotMove> move = ChooseMove(*Engine().CurrentBoard());
    if (!move) throw CommandError("the bot finds no move in the player's turn");

    // A cell left selected by an earlier tap would take part in the double tap.
    const BoardCell* const selected = Engine().Input().SelectedCell();
    const int movesBefore = GameState::Instance().CurrentMove;
    if (move->IsDoubleTap()) {
        if (selected) Tap({selected->Col, selected->Row});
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
    for (Settle(); made < moves && State() == USERTURN; Settle()) {
        MakeBotMove();
        ++made;
    }
    return made;
}

} // namespace Tolva::Drive
