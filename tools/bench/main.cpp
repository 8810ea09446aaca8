/*
 * Reads the command line and runs one measurement: the difficulty table, the speed table or the
 * bare first frame. Each subcommand binds its options to local variables and does its work in a
 * callback during parsing; the outcome comes back through `succeeded` and becomes the exit status.
 */
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>

#include "bench/Difficulty.h"
#include "bench/speed/Scenarios.h"
#include "bench/speed/Speed.h"
#include "common/CommandLine.h"

namespace {

using namespace Tolva;

int Run(int argc, char** argv) {
    CLI::App app("Measures the game by playing it without a window");
    // None or one subcommand; without any, the speed measurement runs after parsing.
    app.require_subcommand(0, 1);
    bool succeeded = true;

    Bench::DifficultyOptions difficulty;
    CLI::App* command =
        app.add_subcommand("difficulty", "How the bot fares on each level, as a Markdown table");
    AddRange(*command, "--levels", difficulty.firstLevel, difficulty.lastLevel,
             "Such as 7-12; all by default");
    command->add_option("--seeds", difficulty.seeds, "Games of each level")->check(CLI::PositiveNumber);
    command->add_option("--overlay", difficulty.overlayFolder, "Content looked up before the shipped one")
        ->check(CLI::ExistingDirectory);
    AddJobs(*command, difficulty.jobs);
    // Runs inside CLI11_PARSE, once the options are filled in. It captures by reference, so what
    // it uses has to live in Run until then.
    command->callback([&] { succeeded = Bench::MeasureDifficulty(difficulty); });

    std::vector<std::string> scenarios;
    command = app.add_subcommand("speed", "Times, draw calls and memory against their targets; the default");
    command->add_option("scenarios", scenarios, "All by default")
        ->check(CLI::IsMember(Bench::SpeedScenarios()));
    command->callback([&] { succeeded = Bench::MeasureSpeed(scenarios); });

    bool inWindow = false;
    command = app.add_subcommand(std::string(Bench::FirstFrameCommand),
                                 "Starts the game and quits; speed times this");
    command->add_flag("--window", inWindow, "Draws through OpenGL");
    command->callback([&] { Bench::DrawFirstFrame(inWindow); });

    // Returns from Run by itself after a parse error or a request for help, so the line below is
    // reached just by a valid command line.
    CLI11_PARSE(app, argc, argv);
    if (app.get_subcommands().empty()) succeeded = Bench::MeasureSpeed({});
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    // Failures of the measurements themselves arrive here, as the parse macro handles CLI11's own
    // errors alone.
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
