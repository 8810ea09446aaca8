#pragma once

#include <string>
#include <vector>

namespace Tolva::Content {

inline constexpr int SampleRate = 44100;

/// A sound effect as its recipe describes it, before the reverb.
struct Effect {
    std::vector<float> samples; ///< mono, peaking at 0.5
    double level = -9;          ///< dB below full scale at which the finished effect peaks
    double reverb = 0;          ///< percent
};

/// Reads and plays a ".recipe" (docs/content.md). Throws for one that is malformed.
Effect SynthesizeRecipe(const std::string& text);

} // namespace Tolva::Content
