/*
 * Reads whole files into memory, and finds the program's folder through Linux's /proc.
 */
#include "platform/core/Files.h"

#include <fstream>

namespace Tolva::Platform {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // Reading fewer bytes than the size taken above counts as failure, so no partial content is
    // returned.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

} // namespace Tolva::Platform
