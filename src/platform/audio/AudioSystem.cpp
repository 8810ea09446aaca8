#include "platform/audio/AudioSystem.h"

namespace Tolva::Platform {
namespace {

/// Seconds. A longer clip would take too much memory, and too long to decode in one frame.
constexpr float LongestUnstreamed = 4;

bool IsStreamed(const AudioClip& clip) {
    return clip.length > LongestUnstreamed;
}

} // namespace

void AudioSystem::Expect(const AudioClip& clip) {
    if (_output) _expected.push_back({clip.file, IsStreamed(clip)});
}

std::unique_ptr<AudioOutput::Voice> AudioSystem::Start(const AudioClip& clip, bool loop, float volume) {
    clipStarted.Emit(clip);
    return _output ? _output->Start({clip.file, IsStreamed(clip), loop, volume}) : nullptr;
}

void AudioSystem::Poll() {
    if (!Runtime::Current().IsPaused()) _time += TheClock().RealDeltaTime();
    if (_expected.empty()) return;
    _output->Prepare(_expected.front());
    _expected.pop_front();
}

void AudioSystem::OnPause(bool paused) {
    if (_output) _output->SetPaused(paused);
}

} // namespace Tolva::Platform
