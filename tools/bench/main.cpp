#include "bench/Difficulty.h"
#include "bench/Soak.h"
#include "drive/levels/RandomLevel.h"
#include "platform/core/Format.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <thread>

namespace {

using namespace Tolva;

/// An option that takes "7" or "7-12".
void AddRange(CLI::App& command, const std::string& name, int& first, int& last, const std::string& help) {
    const auto read = [name, &first, &last](const std::string& text) {
        const size_t dash = text.find('-');
        const auto low = Platform::ParseInt(text.substr(0, dash));
        const auto high = dash == std::string::npos ? low : Platform::ParseInt(text.substr(dash + 1));
        if (!low || !high || *low < 1 || *high < *low) {
            throw CLI::ValidationError(name, "expected a number or a range such as 7-12");
        }
        first = *low;
        last = *high;
    };
    command.add_option_function<std::string>(name, read, help);
}

void AddJobs(CLI::App& command, int& jobs) {
    jobs = std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);
    command.add_option("--jobs", jobs, "Processes that play at the same time")->check(CLI::PositiveNumber);
}

int Run(int argc, char** argv) {
    CLI::App app("Measures the game by playing it without a window");
    app.require_subcommand(1);
    bool succeeded = true;

    Bench::DifficultyOptions difficulty;
    CLI::App* command = app.add_subcommand("difficulty", "How the bot fares on each level, as a Markdown table");
    AddRange(*command, "--levels", difficulty.firstLevel, difficulty.lastLevel, "Such as 7-12; all by default");
    command->add_option("--seeds", difficulty.seeds, "Games of each level")->check(CLI::PositiveNumber);
    command->add_option("--overlay", difficulty.overlayFolder, "Content looked up before the shipped one")
        ->check(CLI::ExistingDirectory);
    AddJobs(*command, difficulty.jobs);
    command->callback([&] { succeeded = Bench::MeasureDifficulty(difficulty); });

    Bench::SoakOptions soak;
    command = app.add_subcommand("soak", "Plays random levels and lists those on which something goes wrong");
    AddRange(*command, "--seeds", soak.firstSeed, soak.lastSeed, "Such as 1-500");
    command->add_flag("--meddle", soak.meddles, "Also use boosters, items and aimless swipes");
    AddJobs(*command, soak.jobs);
    command->callback([&] { succeeded = Bench::Soak(soak); });

    int seed = 1;
    command = app.add_subcommand("random-level", "Prints the level file that soak plays for a seed");
    command->add_option("seed", seed)->required();
    command->callback([&] { std::cout << Drive::MakeRandomLevel(seed).ToJson(1) << '\n'; });

    CLI11_PARSE(app, argc, argv);
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
