#pragma once

#include <filesystem>
#include <string>

namespace Tolva {

/// Installs on the current runtime everything that lies outside the game: the preference store, the way
/// to the game server, and the stand-ins for ads, store and analytics.
///
/// With an empty `dataFolder` nothing touches the disk. `serverUrl` replaces the address of the build
/// settings; with neither, the stand-in server answers. Throws `std::runtime_error` when the folder is
/// unusable or in use, or when the address is neither https nor on this machine.
void InstallServices(const std::filesystem::path& dataFolder, const std::string& serverUrl);

} // namespace Tolva
