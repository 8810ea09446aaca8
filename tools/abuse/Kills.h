#pragma once

#include <cstdint>

#include "abuse/Tally.h"

namespace Tolva::Abuse {

/// Lets a new player buy, for money and for jewels, in a process that SIGKILL ends at a random moment of a
/// purchase; for some seeds the start that follows is killed too. Then starts the game on what is left.
///
/// Throws `Fault` unless it reaches the lobby with exactly the goods that were paid for, and with every
/// purchase that had been completed.
Tally KillWhileBuying(std::uint64_t seed);

} // namespace Tolva::Abuse
