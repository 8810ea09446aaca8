#pragma once

#include <cstdint>

#include "drive/levels/LevelSketch.h"

namespace Tolva::Drive {

/// A valid level that mixes mechanics at random, far more wildly than a designer would: holes,
/// pipes, gravity in all directions, specials, obstacles, covers, floors, gold bars, belts,
/// generators, presets and bring-down pieces. The same seed gives the same level.
LevelSketch MakeRandomLevel(std::uint64_t seed);

} // namespace Tolva::Drive
