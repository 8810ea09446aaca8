#include "platform/audio/AudioSystem.h"

namespace Tolva::Platform {
namespace {

/// Seconds. A longer clip would take too much memory, and too long to decode in one frame.
constexpr float LongestUnstreamed = 4;

} // namespace

std::unique_ptr<AudioOutput::Voice> AudioSystem::Start(const AudioClip& clip, bool loop, float volume) {
    clipStarted.Emit(clip);
    return _output ? _output->Start({clip.file, clip.length > LongestUnstreamed, loop, volume}) : nullptr;
}

void AudioSystem::Poll() {
    if (!Runtime::Current().IsPaused()) _time += TheClock().RealDeltaTime();
}

void AudioSystem::OnPause(bool paused) {
    if (_output) _output->SetPaused(paused);
}

} // namespace Tolva::Platform
