/*
 * Ties a uniquely named folder under the system's temporary directory to the life of an object:
 * the constructor makes it, and the destructor deletes it.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Tolva {

/// A fresh folder that is removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "tolva-XXXXXX";
        // mkdtemp replaces the six X's in place, so the string holds the real name afterwards.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make the folder " + pattern);
        _path = pattern;
    }
    // Two copies would both remove the same folder.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // With an error code, a failed removal is not thrown out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& Path() const { return _path; }

    /// Makes the folders of `file` too.
    void Write(std::string_view file, std::string_view text) const {
        // `file` must be relative, since joining an absolute path would discard `_path`.
        std::filesystem::create_directories((_path / file).parent_path());
        std::ofstream(_path / file, std::ios::binary) << text;
    }

private:
    std::filesystem::path _path;
};

} // namespace Tolva
