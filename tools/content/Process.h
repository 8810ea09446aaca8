#pragma once

#include <string>
#include <vector>

namespace Tolva::Content {

/// Runs a program found on the PATH, without a shell, and answers its standard output.
/// Throws, with the first line of its standard error, when it cannot start or does not succeed.
std::string RunProgram(std::vector<std::string> arguments);

} // namespace Tolva::Content
