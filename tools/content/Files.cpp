/*
 * File helpers for the content steps: whole-file reading and writing, sorted searches, and names
 * and version texts for files. Failures to read or write are thrown.
 */
#include "Files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Tolva::Content {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    // The temporary file lies beside its target, so the rename stays within one file system and
    // replaces the old file at once.
    const fs::path temporary = file.string() + ".part";
    std::ofstream stream(temporary, std::ios::binary);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the last bytes, so the check after it also catches a full disk. The old file
    // is untouched in that case.
    stream.close();
    if (!stream) throw std::runtime_error("cannot write " + file.string());
    fs::rename(temporary, file);
}

std::vector<fs::path> FindFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry :
         fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes every run see the same sequence.
    std::ranges::sort(files);
    return files;
}

std::string NameBelow(const fs::path& folder, const fs::path& file) {
    // Works on the text of the paths alone: "a/b/c.json" below "a" gives "b/c.json".
    return file.lexically_relative(folder).generic_string();
}

std::string VersionOf(const fs::path& file) {
    return std::to_string(fs::file_size(file)) + '@' +
           std::to_string(fs::last_write_time(file).time_since_epoch().count());
}

} // namespace Tolva::Content
