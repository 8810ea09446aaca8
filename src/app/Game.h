#pragma once

#include <cstdint>
#include <optional>

#include "app/Options.h"
#include "platform/Presentation.h"
#include "platform/core/Runtime.h"

namespace Tolva {

/// Everything that is handed in from outside, so that a run can be repeated.
struct GameSetup {
    Options options;
    Platform::Presentation presentation = Platform::Presentation::Headless;
    std::uint64_t seed = 1;
    std::optional<Platform::UtcTime> startTime; ///< the system clock when empty
};

/// One run of the game: the runtime with the game's types and back ends installed. Destroying it quits.
class Game {
public:
    /// Throws `std::runtime_error`, with one line for the user, when the content, the data folder or the
    /// display cannot be had.
    explicit Game(const GameSetup& setup);

    /// Loads the first scene, whose root creates the managers.
    void Start();

    Platform::Runtime runtime;
};

} // namespace Tolva
