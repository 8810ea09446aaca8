/*
 * Runs the chosen measurements one after another in this process, gathers their figures into one
 * table and tells whether each target was met. The table of scenarios supplies both the names on
 * offer and the functions to call. It also fixes the order of the runs, whatever the order of the
 * names asked for.
 */
#include "bench/speed/Speed.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <thread>

#include "bench/speed/Scenarios.h"

namespace Tolva::Bench {
namespace {

struct Scenario {
    const char* name;
    Figures (*measure)();
};

// The first reads the peak memory of the process.
constexpr auto Scenarios = std::to_array<Scenario>({
    {"headless", MeasureHeadless},
    {"growth", MeasureGrowth},
    {"launch", MeasureLaunch},
    {"scene", MeasureBoardScene},
    {"rainbows", MeasureRainbows},
    {"campaign", MeasureCampaign},
});

} // namespace

std::vector<std::string> SpeedScenarios() {
    std::vector<std::string> names;
    names.reserve(Scenarios.size());
    for (const Scenario& scenario : Scenarios) names.emplace_back(scenario.name);
    return names;
}

bool MeasureSpeed(const std::vector<std::string>& names) {
    Figures figures;
    for (const Scenario& scenario : Scenarios) {
        if (!names.empty() && std::ranges::count(names, scenario.name) == 0) continue;
        // Progress goes to standard error, so that standard output can be redirected as clean
        // Markdown.
        fmt::print(stderr, "{}\n", scenario.name);
        std::ranges::move(scenario.measure(), std::back_inserter(figures));
    }
    PrintTable(figures);

    double load = 0;
    // The call returns how many averages it filled in, here 1 on success.
    if (getloadavg(&load, 1) == 1) {
        fmt::print("\nLoad average {:.1f} on {} cores.\n", load, std::thread::hardware_concurrency());
    }
    return std::ranges::all_of(figures, &Figure::IsMet);
}

} // namespace Tolva::Bench
