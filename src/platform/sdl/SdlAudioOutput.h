#pragma once

#include <memory>

#include "platform/audio/AudioOutput.h"

namespace Tolva::Platform {

enum class AudioTarget { SoundCard, Nowhere };

/// Opens the default sound card. Empty, with a warning logged, when there is none: the game is then silent.
std::unique_ptr<AudioOutput> OpenSdlAudioOutput(AudioTarget target);

} // namespace Tolva::Platform
