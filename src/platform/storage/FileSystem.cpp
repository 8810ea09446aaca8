#include "platform/storage/FileSystem.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>

namespace Tolva::Platform {
namespace {

constexpr mode_t OwnerOnly = 0600;

std::error_code LastError() {
    return {errno, std::generic_category()};
}

class OpenFile {
public:
    OpenFile(const std::filesystem::path& path, int flags)
        : descriptor(::open(path.c_str(), flags | O_CLOEXEC, OwnerOnly)) {}
    ~OpenFile() {
        if (descriptor >= 0) ::close(descriptor);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    const int descriptor;
};

} // namespace

FileSystem& FileSystem::Native() {
    static FileSystem native;
    return native;
}

std::error_code FileSystem::Read(const std::filesystem::path& file, std::string& contents) {
    const OpenFile open(file, O_RDONLY);
    if (open.descriptor < 0) return LastError();

    contents.clear();
    std::array<char, 8192> buffer{};
    while (true) {
        const ssize_t count = ::read(open.descriptor, buffer.data(), buffer.size());
        if (count == 0) return {};
        if (count > 0) {
            contents.append(buffer.data(), static_cast<size_t>(count));
        } else if (errno != EINTR) {
            return LastError();
        }
    }
}

std::error_code FileSystem::Write(const std::filesystem::path& file, std::string_view contents) {
    const OpenFile open(file, O_WRONLY | O_CREAT | O_TRUNC);
    if (open.descriptor < 0) return LastError();

    while (!contents.empty()) {
        const ssize_t count = ::write(open.descriptor, contents.data(), contents.size());
        if (count >= 0) {
            contents.remove_prefix(static_cast<size_t>(count));
        } else if (errno != EINTR) {
            return LastError();
        }
    }
    return {};
}

std::error_code FileSystem::Sync(const std::filesystem::path& path) {
    const OpenFile open(path, O_RDONLY);
    if (open.descriptor < 0 || ::fsync(open.descriptor) != 0) return LastError();
    return {};
}

std::error_code FileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    return error;
}

std::error_code FileSystem::Replace(const std::filesystem::path& file, std::string_view contents) {
    const std::filesystem::path temporary = file.string() + ".new";
    if (const std::error_code error = Write(temporary, contents)) return error;
    if (const std::error_code error = Sync(temporary)) return error;
    if (const std::error_code error = Rename(temporary, file)) return error;
    return Sync(file.parent_path());
}

FileLock::FileLock(const std::filesystem::path& file)
    : _descriptor(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, OwnerOnly)) {
    const std::string folder = file.parent_path().string();
    if (_descriptor < 0) {
        throw std::runtime_error("cannot use the data folder " + folder + ": " + LastError().message());
    }
    if (::flock(_descriptor, LOCK_EX | LOCK_NB) != 0) {
        const std::error_code error = LastError();
        ::close(_descriptor);
        if (error == std::errc::operation_would_block) {
            throw std::runtime_error("another copy of the game is using the data folder " + folder);
        }
        throw std::runtime_error("cannot lock the data folder " + folder + ": " + error.message());
    }
}

FileLock::~FileLock() {
    ::close(_descriptor);
}

} // namespace Tolva::Platform
