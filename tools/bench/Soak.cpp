#include "bench/Soak.h"

#include "bench/Workers.h"
#include "common/TempFolder.h"
#include "drive/BoardPlayer.h"
#include "drive/Driver.h"
#include "drive/levels/RandomLevel.h"
#include "platform/core/Log.h"

#include <fmt/core.h>

namespace Tolva::Bench {
namespace {

namespace Log = Platform::Log;

/// Throws when anything goes wrong.
void PlayRandomLevel(int seed) {
    const TempFolder overlay;
    overlay.Write("LevelDatas/1.json", Drive::MakeRandomLevel(seed).ToJson(1));

    std::string firstError;
    const Lifetime listening;
    Log::SetEcho(false);
    Log::Written().Connect(listening, [&firstError](Log::Level level, std::string_view text) {
        if (level == Log::Level::Error && firstError.empty()) firstError = text;
    });

    Drive::DriverOptions options;
    options.game.overlayFolder = overlay.Path();
    options.seed = seed;
    Drive::Driver driver(options);
    driver.SetRecordingEvents(false);
    Drive::BoardPlayer player(driver);
    player.BuildLevel(1);
    player.PassIntro();
    player.PlayAndInspect();
    if (!firstError.empty()) throw std::runtime_error(firstError);
}

} // namespace

bool Soak(const SoakOptions& options) {
    const int count = options.lastSeed - options.firstSeed + 1;
    const std::vector<WorkResult> games = RunInWorkers(count, options.jobs, "games", [&options](int index) {
        PlayRandomLevel(options.firstSeed + index);
        return std::string();
    });

    int failures = 0;
    for (int index = 0; index < count; ++index) {
        if (games[index].succeeded) continue;
        fmt::print("seed {}: {}\n", options.firstSeed + index, games[index].text);
        ++failures;
    }
    fmt::print("{} of {} games failed\n", failures, count);
    return failures == 0;
}

} // namespace Tolva::Bench
