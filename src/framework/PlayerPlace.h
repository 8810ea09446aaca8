#pragma once

/// Where the player is, as the services judge it before they change what the player sees. The screens
/// tell it through what their shown widgets hold (`WidgetBase::Holds`): the road to the title after a
/// refusal must not take a level that has been paid for or a reward not yet claimed, a record pulled from
/// the server must not replace what a level is playing with or is about to, and a purchase reported again
/// must not be granted before the title's sync, whose record could overwrite it.
namespace Tolva::PlayerPlace {

/// A page is on its way in, or the one before it on its way out.
bool IsBetweenPages();
/// A life has been paid for a level whose results are not yet over: the level waits for its interstitial,
/// its board plays, or its clear popup, and the popups that the clear leads to, are up. A failed level
/// is over once the engine has ended it, as the start popup of its retry costs a life of its own.
bool IsInLevel();
/// A level's start popup is up, its boosters still to be chosen.
bool IsLevelStarting();
/// A popup is up whose button grants what was earned or paid.
bool IsGrantOpen();
/// The title shows: its road of login, update gate and sync runs, or waits there, as after a required
/// update.
bool IsAtTitle();
/// In the lobby or a level, with no page on its way: the title's sync is over.
bool IsPastTitle();

} // namespace Tolva::PlayerPlace
