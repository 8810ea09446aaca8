#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Tolva::Bench {

struct WorkResult {
    bool succeeded = false;
    /// What the task gave, or why it failed.
    std::string text;
};

/// Runs `task` for the indices 0 to `count` - 1, at most `jobs` at a time. Each runs in a process of
/// its own, since a process holds one game; a task that throws or crashes fails alone. Its text
/// must be short enough for a pipe's buffer. `progress` hears how many have finished.
std::vector<WorkResult> RunInWorkers(int count, int jobs, const std::function<std::string(int)>& task,
                                     const std::function<void(int)>& progress);

} // namespace Tolva::Bench
