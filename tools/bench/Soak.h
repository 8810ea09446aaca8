#pragma once

namespace Tolva::Bench {

struct SoakOptions {
    int firstSeed = 1;
    int lastSeed = 500;
    /// Games played at the same time, each in a process of its own.
    int jobs = 1;
    /// Also uses boosters, items and aimless swipes, at random.
    bool meddles = false;
};

/// Lets the bot play the random level of each seed to its end, and prints the seeds whose game
/// hung, crashed, logged an error or rested with a fault. False when there were any.
///
/// To look into one: save "tolva-bench random-level SEED" as DIR/LevelDatas/1.json, then give
/// "enter 1" and "play" to "tolva-drive --overlay DIR --seed SEED".
bool Soak(const SoakOptions& options);

} // namespace Tolva::Bench
