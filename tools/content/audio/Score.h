#pragma once

#include <string>

namespace Tolva::Content {

/// A piece of music, ready for the synthesiser.
struct Music {
    std::string midi;   ///< a standard MIDI file
    double seconds = 0; ///< to the end of the last bar
    bool loops = true;
};

/// Reads a ".score" (docs/content.md). Throws for one that is malformed.
Music CompileScore(const std::string& text);

} // namespace Tolva::Content
