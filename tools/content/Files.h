#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Tolva::Content {

/// The bytes of a file. Throws when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

/// Replaces a file in one step, making its folders, so that a running game never reads half of it.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

/// Every file below `folder` with that extension (".svg"), sorted. None when the folder is missing.
std::vector<std::filesystem::path> FindFiles(const std::filesystem::path& folder, std::string_view extension);

/// The path of `file` below `folder`, with forward slashes.
std::string NameBelow(const std::filesystem::path& folder, const std::filesystem::path& file);

/// A text that changes whenever the file is written.
std::string VersionOf(const std::filesystem::path& file);

} // namespace Tolva::Content
