#pragma once

namespace Tolva {

/// Fills the pools of every skill, item, effect, flight and toast, so that play reads nothing from
/// disk. Called by the engine once the ingame pools exist; pools that exist are kept.
void PrepareEffectPools();

/// Fills the board's pools and those of the effects over the next few frames, so that the frame in which the
/// level starts finds them there. Called when the ingame page is entered, behind the loading overlay.
void PreparePoolsAhead();

} // namespace Tolva
