#pragma once

#include <iterator>

#include "platform/core/Random.h"

namespace Tolva::Abuse {

/// The chance behind a run, apart from the game's own.
class Dice : public Platform::Random {
public:
    /// Neighbouring seeds give unrelated streams, none of them that of a game with the same seed.
    explicit Dice(std::uint64_t seed) : Random(Random(seed).Next()) {}

    bool OneIn(int count) { return Range(0, count) == 0; }
    /// A place from 0 to `size` - 1.
    std::size_t Below(std::size_t size) { return Range(0, static_cast<int>(size)); }
    /// Any element of a list that is not empty.
    auto Pick(const auto& list) { return list[Below(std::size(list))]; }
};

} // namespace Tolva::Abuse
