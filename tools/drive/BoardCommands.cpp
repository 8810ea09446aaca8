/*
 * Translates the driver's text commands for a level into calls on a `BoardPlayer`. Each command
 * reads its arguments in order, makes a short-lived player around the driver, and puts any result
 * into the JSON answer. Bad arguments and a missing board surface as a `CommandError`.
 */
#include "drive/BoardCommands.h"

#include <nlohmann/json.hpp>

#include "drive/BoardPlayer.h"
#include "drive/Driver.h"
#include "drive/levels/LevelSketch.h"
#include "engine/GameEngine.h"
#include "engine/GameState.h"
#include "framework/GameManager.h"
#include "framework/Global.h"

namespace Tolva::Drive::BoardCommands {
namespace {

using Platform::Json;

Vec2Int ReadCell(Arguments& arguments) {
    const int col = arguments.Integer();
    const int row = arguments.Integer();
    return {col, row};
}

} // namespace

void Tap(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    BoardPlayer(driver).Tap(ReadCell(arguments));
}

void Swipe(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    // The cells are read in separate statements because C++ does not fix the order in which
    // function arguments are evaluated.
    const Vec2Int from = ReadCell(arguments);
    const Vec2Int to = ReadCell(arguments);
    BoardPlayer(driver).Swipe(from, to);
}

void Settle(Driver& driver, Arguments& /*arguments*/, Json& /*answer*/) {
    BoardPlayer(driver).Settle();
}

void Play(Driver& driver, Arguments& arguments, Json& answer) {
    BoardPlayer player(driver);
    // Without a number the bot plays on for as long as the level gives it turns.
    answer["played"] = arguments.IsEmpty() ? player.Play() : player.Play(arguments.Integer());
}

void Enter(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    BoardPlayer player(driver);
    player.BuildLevel(arguments.Integer());
    player.PassIntro();
    player.Settle();
}

void Moves(Driver& /*driver*/, Arguments& arguments, Json& /*answer*/) {
    const int moves = arguments.Integer();
    // The number is read before the engine is asked for, so a malformed one is reported even
    // without a board.
    if (moves < 1 || BoardPlayer::Engine().EnumEngineState() != E_EngineState::USERTURN) {
        throw CommandError("moves needs a number above 0 and the player's turn");
    }
    GameState::Instance().SetMoveHard(moves);
}

void Picture(Driver& /*driver*/, Arguments& /*arguments*/, Json& answer) {
    answer["picture"] = DrawBoard(*BoardPlayer::Engine().CurrentBoard());
}

void UntilEngine(Driver& driver, std::string_view state) {
    // The engine is looked up anew at each check, since it may not exist yet when the wait begins.
    const auto reached = [state] {
        const GameEngine* const engine = Global::GameMgr().Engine();
        return engine && ToName(engine->EnumEngineState()) == state;
    };
    driver.Until(reached, state);
}

} // namespace Tolva::Drive::BoardCommands
