#pragma once

#include <string_view>

namespace Tolva::Drive {
class Driver;
}

namespace Tolva::Abuse {

/// Plays a game that has just been launched on doubtful records: waits out the title, then makes a few random
/// inputs, which `input` seeds. It may well get nowhere, as after a required update; it throws `Fault` only
/// when the game ends with an error.
void Stroll(Drive::Driver& driver, std::string_view input);

} // namespace Tolva::Abuse
