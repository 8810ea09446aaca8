#pragma once

#include <filesystem>
#include <string>

namespace Tolva::Platform {

/// What stands in for a phone's unique identifier: 32 hexadecimal digits, drawn once and kept in `folder`.
/// The game server knows a player by it alone, so it comes from the system's entropy, not the game's seed.
std::string LoadDeviceId(const std::filesystem::path& folder);

} // namespace Tolva::Platform
