#pragma once

#include <filesystem>

namespace Tolva::Bench {

struct DifficultyOptions {
    int firstLevel = 1;
    /// 0 stands for the game's last level.
    int lastLevel = 0;
    /// Games of each level; they use the seeds 1 to this.
    int seeds = 40;
    /// Levels played at the same time, each in a process of its own.
    int jobs = 1;
    std::filesystem::path overlayFolder;
};

/// Lets the bot play every level without items or boosters and prints how it fared as a Markdown
/// table, with the progress on standard error. False when a level could not be played.
bool MeasureDifficulty(DifficultyOptions options);

} // namespace Tolva::Bench
