#pragma once

#include <cstdint>

namespace Tolva::Platform {

/// A generator (SplitMix64) with its own range reduction, so that a seed means the same everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Next() {
        std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31);
    }

    /// Uniform in [low, high); `low` when that range is empty.
    int Range(int low, int high) {
        if (high <= low) return low;
        const auto width = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low);
        return static_cast<int>(low + static_cast<std::int64_t>(((Next() >> 32) * width) >> 32));
    }

    /// Uniform in [low, high).
    float Between(float low, float high) {
        return low + (high - low) * (static_cast<float>(Next() >> 40) * 0x1p-24F);
    }

private:
    std::uint64_t _state;
};

/// The stream of the game's rules and screens.
Random& GameRandom();

/// The stream of particles and shakes, which must not disturb the game's.
Random& VisualRandom();

} // namespace Tolva::Platform
