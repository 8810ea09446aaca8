#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "abuse/Tally.h"
#include "platform/Presentation.h"

namespace Tolva::Abuse {

/// A stretch of random play from a first launch. The seed decides the device, the level and every input.
struct Visit {
    std::uint64_t seed = 1;
    int inputs = 1000;
    /// Unless headless, every frame is drawn.
    Platform::Presentation presentation = Platform::Presentation::Headless;
    /// Hears each command before it is carried out. The game is at hand then.
    std::function<void(const std::string& command)> onCommand{};
};

/// The options with which `tolva-drive` starts the game as the visit of that seed does.
std::string DriverOptionsOf(std::uint64_t seed);

/// Throws `Fault` when the game logs an error, changes the player's holdings for no reason, rests with a
/// broken board, or leaves no way forward.
Tally PlayVisit(const Visit& visit);

/// Carries out `steps`, commands of the driver, from a first launch on the device of `visit`'s seed, judged
/// frame by frame as random play is. Throws `Fault` as `PlayVisit` does, naming the step.
Tally AuditSteps(const Visit& visit, const std::vector<std::string>& steps);

/// Plays the visit and gives a digest of the game's state after every input: equal digests mean equal games.
std::string TraceVisit(const Visit& visit);

} // namespace Tolva::Abuse
