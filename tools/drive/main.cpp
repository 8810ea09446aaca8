/*
 * Reads commands from standard input and answers each with a line of JSON, until input ends or the
 * runtime reports a nonzero exit code. Options are parsed into one struct, from which the driver
 * is then built.
 */
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <nlohmann/json.hpp>

#include <iostream>

#include "common/TempFolder.h"
#include "drive/Driver.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

int main(int argc, char** argv) try {
    using namespace Tolva;

    Drive::DriverOptions options;
    const auto setNow = [&](const std::string& text) {
        const auto now = Platform::ParseUtc(text);
        if (!now) throw CLI::ValidationError("--now", "expected a time like 2026-03-05T12:00:00Z");
        options.now = *now;
    };
    const auto setDrawing = [&] { options.presentation = Platform::Presentation::Offscreen; };
    const auto addOwn = [&](CLI::App& app) {
        app.add_option("--seed", options.seed, "Random seed");
        app.add_option_function<std::string>("--now", setNow, "The UTC clock at start")->type_name("TIME");
        app.add_flag_callback("--draw", setDrawing, "Draw off screen, for the shot command");
    };
    const char* description = "Runs Tolva without a window: one command a line in, one line of JSON out";
    if (const auto exitCode = ParseOptions(argc, argv, description, options.game, addOwn)) return *exitCode;

    // Declared before the driver and so destroyed after it: the folder outlasts everything that
    // uses it. It is made only when no data folder was given.
    std::optional<TempFolder> scratch;
    if (options.game.dataFolder.empty()) options.game.dataFolder = scratch.emplace().Path();

    Drive::Driver driver(options);
    const auto exitCode = [] { return Platform::Runtime::Current().ExitCode(); };
    // The exit code is tested first, so that a failed run ends without waiting for another line.
    // Flushing each answer lets a caller read it before sending the next command.
    for (std::string line; exitCode() == 0 && std::getline(std::cin, line);) {
        std::cout << Platform::WriteJson(driver.Run(line)) << '\n' << std::flush;
    }
    return exitCode();
} catch (const std::exception& error) {
    Tolva::Platform::Log::Write(Tolva::Platform::Log::Level::Error, error.what());
    return 1;
}
