#pragma once

#include "drive/Commands.h"

/// The commands that find their way through the screens.
namespace Tolva::Drive::ScreenCommands {

/// Goes by touches alone from the splash, the lobby or the start popup to the first turn of the player's
/// level. Fails at once when the player has no life or no level left.
void Start(Driver& driver, Arguments& arguments, Platform::Json& answer);
/// Goes by touches alone from anywhere to the next turn, as a patient player would who pays for nothing:
/// closes what is open, declines a continue, skips a finale, retries, and lets the clock run on for a life.
/// Stops at the coming-soon notice, and answers "finished" then.
void Onward(Driver& driver, Arguments& arguments, Platform::Json& answer);
/// "level N": in the lobby, makes N the player's level and waits for the push.
void Level(Driver& driver, Arguments& arguments, Platform::Json& answer);
/// "show PATH": shows a widget by its template, such as a notice that the game opens only when an SDK
/// misbehaves.
void Show(Driver& driver, Arguments& arguments, Platform::Json& answer);
/// "pack ITEM": shows the item-pack purchase popup, which no screen of the game opens, selling ITEM.
void Pack(Driver& driver, Arguments& arguments, Platform::Json& answer);

} // namespace Tolva::Drive::ScreenCommands
