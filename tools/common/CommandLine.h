/*
 * Command-line options shared by the tools. Both helpers bind an option to the caller's variables,
 * which must therefore live until the command line has been parsed.
 */
#pragma once

#include <CLI/CLI.hpp>

#include <algorithm>
#include <string>
#include <thread>

#include "platform/core/Format.h"

namespace Tolva {

/// An option that takes "7" or "7-12".
inline void AddRange(CLI::App& command, const std::string& name, int& first, int& last,
                     const std::string& help) {
    // The name is copied because this runs during parsing, after AddRange has returned. "7" gives
    // 7 and 7, "7-12" gives 7 and 12, while "0" and "12-7" are refused. Both ends are checked
    // before either is stored, so an absent or refused option leaves the caller's values alone.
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

/// "--jobs", by default one for each core.
inline void AddJobs(CLI::App& command, int& jobs) {
    // The core count may be reported as 0 when it is unknown, hence the floor of 1.
    jobs = std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);
    command.add_option("--jobs", jobs, "Processes that play at the same time")->check(CLI::PositiveNumber);
}

} // namespace Tolva
