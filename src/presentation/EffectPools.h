#pragma once

namespace Tolva {

/// Fills the pools of every skill, item, effect, flight and toast, so that play reads nothing from
/// disk. Called by the engine once the ingame pools exist; pools that exist are kept.
void PrepareEffectPools();

} // namespace Tolva
