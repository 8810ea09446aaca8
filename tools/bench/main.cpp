#include "bench/Difficulty.h"
#include "platform/core/Format.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <thread>

namespace {

using Tolva::Bench::DifficultyOptions;

/// Reads "7" or "7-12".
void ReadLevelRange(std::string_view text, DifficultyOptions& options) {
    const size_t dash = text.find('-');
    const auto first = Tolva::Platform::ParseInt(text.substr(0, dash));
    const auto last =
        dash == std::string_view::npos ? first : Tolva::Platform::ParseInt(text.substr(dash + 1));
    if (!first || !last || *first < 1 || *last < *first) {
        throw CLI::ValidationError("--levels", "expected a level or a range such as 7-12");
    }
    options.firstLevel = *first;
    options.lastLevel = *last;
}

void AddDifficultyCommand(CLI::App& app, DifficultyOptions& options, bool& succeeded) {
    options.jobs = std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);

    CLI::App& command =
        *app.add_subcommand("difficulty", "How the bot fares on each level, as a Markdown table");
    command.add_option_function<std::string>(
        "--levels", [&options](const std::string& text) { ReadLevelRange(text, options); },
        "A level or a range such as 7-12; all by default");
    command.add_option("--seeds", options.seeds, "Games of each level")->check(CLI::PositiveNumber);
    command.add_option("--jobs", options.jobs, "Levels played at the same time")->check(CLI::PositiveNumber);
    command.add_option("--overlay", options.overlayFolder, "Content looked up before the shipped one")
        ->check(CLI::ExistingDirectory);
    command.callback([&] { succeeded = Tolva::Bench::MeasureDifficulty(options); });
}

} // namespace

int main(int argc, char** argv) {
    try {
        CLI::App app("Measures the game by playing it without a window");
        app.require_subcommand(1);
        bool succeeded = false;
        DifficultyOptions difficulty;
        AddDifficultyCommand(app, difficulty, succeeded);

        CLI11_PARSE(app, argc, argv);
        return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
