#pragma once

#include <cstdint>

#include "abuse/Tally.h"

namespace Tolva::Abuse {

// Both let the bot play one game to its end, for a third of the seeds after boosters and a few items. They
// throw when a turn does not settle, the board rests with a fault, or an error is logged.

/// Consecutive seeds go round the shipped levels, from level 1 on.
Tally PlayShippedLevel(std::uint64_t seed);
/// The level is that of `Drive::MakeRandomLevel`.
Tally PlayGeneratedLevel(std::uint64_t seed);

} // namespace Tolva::Abuse
