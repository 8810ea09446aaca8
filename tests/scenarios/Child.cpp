/*
 * Starts a program with its output and errors sent to two files in a temporary folder, and
 * collects its exit status once. As these are files and not pipes, the program never blocks on a
 * full pipe, and a test can read them while it still runs.
 */
#include "scenarios/Child.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <utility>

#include "platform/core/Files.h"

namespace Tolva::Testing {

Child::Child(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    // These pointers lead into `arguments`, which must stay unchanged until the program has been
    // started.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    constexpr int NewFile = O_WRONLY | O_CREAT;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (_streams.Path() / "out").c_str(), NewFile,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (_streams.Path() / "err").c_str(), NewFile,
                                     0600);
    // The call returns its error number instead of setting `errno`.
    const int error = posix_spawnp(&_id, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error("cannot start " + arguments[0]);
}

int Child::Wait() {
    // Clearing the id first lets a second call, or the destructor, return the stored status
    // without waiting for or signalling a process that is gone.
    if (_id != 0) waitpid(std::exchange(_id, 0), &_status, 0);
    return WIFEXITED(_status) ? WEXITSTATUS(_status) : -1;
}

int Child::Terminate() {
    if (_id != 0) kill(_id, SIGTERM);
    return Wait();
}

std::string Child::Output() const {
    return Platform::ReadFile(_streams.Path() / "out").value_or("");
}

std::string Child::Errors() const {
    return Platform::ReadFile(_streams.Path() / "err").value_or("");
}

} // namespace Tolva::Testing
