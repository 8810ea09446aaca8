/*
 * Forks a child process for each task and brings its text back through a pipe. The parent keeps up
 * to `jobs` children running, waits for whichever ends first, then reads that child's pipe and
 * files the text under the task's index. The exit status tells success from failure, so the text
 * itself carries no marker.
 */
#include "drive/Workers.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <map>
#include <system_error>

namespace Tolva::Drive {
namespace {

struct Worker {
    int index;
    /// The reading end of the pipe that brings its text.
    int output;
};

int Checked(int result, const char* call) {
    if (result < 0) throw std::system_error(errno, std::generic_category(), call);
    return result;
}

[[noreturn]] void Work(const std::function<std::string(int)>& task, int index, int output) {
    WorkResult result;
    try {
        result = {true, task(index)};
    } catch (const std::exception& error) {
        result.text = error.what();
    }
    const bool written = write(output, result.text.data(), result.text.size()) == std::ssize(result.text);
    // `_Exit` skips the exit handlers and static destructors that the child inherited with the
    // parent's memory. A short write counts as a failure too.
    std::_Exit(result.succeeded && written ? EXIT_SUCCESS : EXIT_FAILURE);
}

std::string ReadAndClose(int input) {
    std::string text;
    std::array<char, 1024> buffer{};
    for (ssize_t size = 0; (size = read(input, buffer.data(), buffer.size())) > 0;) {
        text.append(buffer.data(), size);
    }
    close(input);
    return text;
}

} // namespace

std::vector<WorkResult> RunInWorkers(int count, int jobs, std::string_view units,
                                     const std::function<std::string(int)>& task) {
    const auto progress = [=](int done) {
        if (!isatty(STDERR_FILENO)) return;
        fmt::print(stderr, "\r{} of {} {}{}", done, count, units, done == count ? "\n" : "");
    };
    std::vector<WorkResult> results(count);
    std::map<pid_t, Worker> running;
    int started = 0;
    progress(0);
    // Each pass refills the free places, then reaps one child. With 5 tasks and 2 jobs, the first
    // pass starts tasks 0 and 1, and the next three start one each.
    for (int done = 1; done <= count; ++done) {
        for (; started < count && std::ssize(running) < jobs; ++started) {
            std::array<int, 2> ends{};
            Checked(pipe(ends.data()), "pipe");
            const pid_t child = Checked(fork(), "fork");
            if (child == 0) Work(task, started, ends[1]);
            // The parent must drop its copy of the writing end, or `read` would never see the end
            // of the text.
            close(ends[1]);
            running[child] = {started, ends[0]};
        }

        int status = 0;
        const Worker worker = running.extract(Checked(wait(&status), "wait")).mapped();
        WorkResult& result = results[worker.index];
        // A child killed by a signal has a nonzero status as well, usually with no text written.
        result = {status == 0, ReadAndClose(worker.output)};
        if (!result.succeeded && result.text.empty()) result.text = "the game crashed";
        progress(done);
    }
    return results;
}

} // namespace Tolva::Drive
