/*
 * Starts a child process with its input closed off and its two output streams sent to temporary
 * files, waits for it, and then reads one of the files back. Success gives the standard output; a
 * failure turns the first line of the error stream into an exception.
 */
#include "Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <system_error>

namespace Tolva::Content {
namespace {

/// A nameless file that takes one of a program's streams; unlike a pipe it cannot fill up and block.
class Capture {
public:
    Capture() {
        if (!_file) throw std::runtime_error("cannot make a temporary file");
    }

    int Descriptor() const { return fileno(_file.get()); }

    std::string Read() const {
        // The child writes through a duplicate of this descriptor, which shares its file position,
        // so reading must first go back to the start.
        if (std::fseek(_file.get(), 0, SEEK_SET) != 0)
            throw std::runtime_error("cannot read back a program's output");
        std::string bytes;
        std::array<char, 1 << 16> block{};
        while (const size_t count = std::fread(block.data(), 1, block.size(), _file.get())) {
            bytes.append(block.data(), count);
        }
        return bytes;
    }

private:
    // Set before the constructor's body runs, which can therefore test it. The file vanishes when
    // it is closed.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> _file{std::tmpfile(), &std::fclose};
};

} // namespace

std::string RunProgram(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    // These pointers lead into the strings of `arguments`, which must stay unchanged until the
    // child has started.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    const Capture output;
    const Capture errors;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // A program that tries to read input meets the end of the file at once instead of waiting for
    // a terminal.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, output.Descriptor(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errors.Descriptor(), STDERR_FILENO);
    pid_t child = 0;
    // The error code is the return value here, not errno.
    const int failure = posix_spawnp(&child, argv.front(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0)
        throw std::system_error(failure, std::generic_category(), "cannot run " + arguments.front());

    int status = 0;
    // A signal can interrupt the wait while the child still runs, so EINTR only means waiting
    // again.
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) throw std::system_error(errno, std::generic_category(), arguments.front());
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        const std::string complaint = errors.Read();
        throw std::runtime_error(arguments.front() + " failed: " + complaint.substr(0, complaint.find('\n')));
    }
    return output.Read();
}

} // namespace Tolva::Content
