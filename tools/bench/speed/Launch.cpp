/*
 * Times a start of the program by running it again as a child process and waiting for one byte
 * from it on a pipe. MeasureLaunch reports the median of several such runs, first with a window
 * and then without. DrawFirstFrame is the child's side: it prints only once its frame is drawn,
 * and that print stops the parent's clock, so nothing may write to standard output earlier.
 */
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "app/Game.h"
#include "bench/speed/Scenarios.h"
#include "common/TempFolder.h"
#include "platform/render/SceneRenderer.h"
#include "platform/standin/DeviceId.h"

namespace Tolva::Bench {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int Launches = 9;

/// Wall time, the loading of the libraries included.
double TimeLaunch(bool inWindow) {
    std::string program = "/proc/self/exe";
    std::string command(FirstFrameCommand);
    std::string option = "--window";
    // The list must end in a null pointer. Without a window it ends one entry sooner.
    const std::array<char*, 4> arguments{program.data(), command.data(), inWindow ? option.data() : nullptr,
                                         nullptr};

    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const bool started =
        posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environ) == 0;
    // The parent must drop its own writing end, or the read below would wait forever for a child
    // that died silently.
    close(ends[1]);
    char word = 0;
    const bool drew = started && read(ends[0], &word, 1) == 1;
    const Milliseconds spent = std::chrono::steady_clock::now() - start;

    // The clock has stopped by now, so the child's shutdown is not timed, but it is over before
    // the next launch begins.
    if (started) waitpid(child, nullptr, 0);
    close(ends[0]);
    posix_spawn_file_actions_destroy(&actions);
    if (!drew) throw std::runtime_error("the game did not come to its first frame");
    return spent.count();
}

double MedianLaunch(bool inWindow) {
    std::array<double, Launches> times{};
    std::ranges::generate(times, [=] { return TimeLaunch(inWindow); });
    std::ranges::sort(times);
    // Of nine sorted times this is index 4, the middle one, so a few slow launches do not move the
    // figure.
    return times[Launches / 2];
}

} // namespace

Figures MeasureLaunch() {
    return {
        {"Launch to the first drawn frame, through OpenGL", MedianLaunch(true), "ms", 300},
        {"Launch to the first drawn frame, the graphics driver aside", MedianLaunch(false), "ms", 300},
    };
}

void DrawFirstFrame(bool inWindow) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        // The final 0 keeps a driver that the environment already names.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    // Declared before the game, so that the folder outlives it.
    const TempFolder data;
    GameSetup setup{.presentation =
                        inWindow ? Platform::Presentation::Window : Platform::Presentation::Counting};
    setup.options.dataFolder = data.Path();
    Game game(setup);
    game.runtime.device.deviceId = Platform::LoadDeviceId(data.Path());
    game.Start();
    game.runtime.Frame();
    Platform::Runtime::Get<Platform::SceneRenderer>().Draw();
    // Silence closes the pipe empty, and TimeLaunch then throws.
    if (game.runtime.ExitCode() != 0) return;
    fmt::print("drawn\n");
    // Output to a pipe is buffered, so without this the word would leave only at exit and the
    // shutdown would be timed too.
    std::fflush(stdout);
}

} // namespace Tolva::Bench
