#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Tolva::Drive {

struct WorkResult {
    bool succeeded = false;
    /// What the task gave, or why it failed.
    std::string text;
};

/// Runs `task` for the indices 0 to `count` - 1, at most `jobs` at a time. Each runs in a process of
/// its own, since a process holds one game; a task that throws or crashes fails alone. Its text
/// must be short enough for a pipe's buffer. On a terminal, a line counts the `units` done.
std::vector<WorkResult> RunInWorkers(int count, int jobs, std::string_view units,
                                     const std::function<std::string(int)>& task);

} // namespace Tolva::Drive
