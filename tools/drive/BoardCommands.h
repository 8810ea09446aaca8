#pragma once

#include "drive/Commands.h"

/// The commands that play a level.
namespace Tolva::Drive::BoardCommands {

void Tap(Driver& driver, Arguments& arguments, Platform::Json& answer);
void Swipe(Driver& driver, Arguments& arguments, Platform::Json& answer);
void Settle(Driver& driver, Arguments& arguments, Platform::Json& answer);
/// Answers with the number of moves made, as "played".
void Play(Driver& driver, Arguments& arguments, Platform::Json& answer);
/// "enter N": goes to the first turn of level N from anywhere, past the lobby and for no life.
void Enter(Driver& driver, Arguments& arguments, Platform::Json& answer);
/// "moves N": leaves the player N moves.
void Moves(Driver& driver, Arguments& arguments, Platform::Json& answer);
/// Answers with the board as text, as "picture".
void Picture(Driver& driver, Arguments& arguments, Platform::Json& answer);

/// Runs until the engine is in the state of that name.
void UntilEngine(Driver& driver, std::string_view state);

} // namespace Tolva::Drive::BoardCommands
