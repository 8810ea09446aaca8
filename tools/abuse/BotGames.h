#pragma once

#include <cstdint>

#include "abuse/Tally.h"

namespace Tolva::Abuse {

/// Games are numbered from 1; seed 1 has the first twenty, seed 2 the next, and so on.
inline constexpr int GamesPerSeed = 20;

// Both let the bot play the first `count` games of a seed to their ends, a third of them after boosters and a
// few items. They throw `Fault` when a turn does not settle, the board rests with a fault, or an error is
// logged.

/// The games go round the shipped levels.
Tally PlayShippedLevels(std::uint64_t seed, int count = GamesPerSeed);
/// Each has the level that `Drive::MakeRandomLevel` makes of its number.
Tally PlayGeneratedLevels(std::uint64_t seed, int count = GamesPerSeed);

} // namespace Tolva::Abuse
