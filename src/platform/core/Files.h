#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Tolva::Platform {

/// The whole of a regular file; empty when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// The folder that holds the running program.
std::filesystem::path ProgramFolder();

} // namespace Tolva::Platform
