#pragma once

#include <memory>

#include "platform/audio/AudioOutput.h"

namespace Tolva::Platform {

/// Opens the default sound card. Empty, with a warning logged, when there is none: the game is then silent.
std::unique_ptr<AudioOutput> OpenSdlAudioOutput();

} // namespace Tolva::Platform
