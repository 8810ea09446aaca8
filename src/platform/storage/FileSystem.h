#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace Tolva::Platform {

/// The file operations a durable save is made of. Each is virtual so that a test can fail it.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    /// The operating system's own files.
    static FileSystem& Native();

    /// Reads a whole file into `contents`; a missing file gives `std::errc::no_such_file_or_directory`.
    virtual std::error_code Read(const std::filesystem::path& file, std::string& contents);
    /// Creates or empties `file`, readable by its owner only, and fills it.
    virtual std::error_code Write(const std::filesystem::path& file, std::string_view contents);
    /// Waits until a file's bytes, or a folder's list of names, have reached the disk.
    virtual std::error_code Sync(const std::filesystem::path& path);
    /// Renames in one step, replacing `to`.
    virtual std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to);

    /// Replaces `file` so that a crash at any moment leaves the old contents or the new ones.
    std::error_code Replace(const std::filesystem::path& file, std::string_view contents);
};

/// An exclusive claim on a lock file, given up when this object or its process ends.
class FileLock {
public:
    /// Throws `std::runtime_error` when the file cannot be made or somebody else holds it.
    explicit FileLock(const std::filesystem::path& file);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int _descriptor;
};

} // namespace Tolva::Platform
