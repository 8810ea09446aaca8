#pragma once

#include <string>
#include <vector>

namespace Tolva::Bench {

/// The names by which parts of the table can be asked for.
std::vector<std::string> SpeedScenarios();

/// Measures the named scenarios, or all when there is none, and prints one Markdown table with the
/// progress on standard error. False when a target is missed.
bool MeasureSpeed(const std::vector<std::string>& names);

} // namespace Tolva::Bench
