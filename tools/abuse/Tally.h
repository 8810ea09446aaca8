#pragma once

#include <map>
#include <string>

namespace Tolva::Abuse {

/// How often each thing came about in a run, which shows what the run has put to the test.
using Tally = std::map<std::string, int>;

} // namespace Tolva::Abuse
