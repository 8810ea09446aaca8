#pragma once

#include <deque>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"
#include "platform/core/Runtime.h"
#include "platform/core/Signal.h"

namespace Tolva::Platform {

/// What the audio sources share: the sound card, if there is one, and the clock that sounds run on.
class AudioSystem : public Service {
public:
    /// Silent without an output.
    explicit AudioSystem(std::unique_ptr<AudioOutput> output = nullptr) : _output(std::move(output)) {}

    /// Raised whenever a source starts a clip, heard or not.
    Signal<const AudioClip&> clipStarted;

    /// Seconds that ignore the time scale and stand still while the game is paused.
    double Time() const { return _time; }
    /// Called for each clip that is loaded. The clips are made ready to play, one a frame.
    void Expect(const AudioClip& clip);
    /// Called by a source. Empty when there is nothing to hear the clip on.
    std::unique_ptr<AudioOutput::Voice> Start(const AudioClip& clip, bool loop, float volume);

    void Poll() override;
    void OnPause(bool paused) override;

private:
    std::unique_ptr<AudioOutput> _output;
    std::deque<AudioOutput::Request> _expected;
    double _time = 0;
};

inline AudioSystem& TheAudio() {
    return Runtime::GetOrInstall<AudioSystem>();
}

} // namespace Tolva::Platform
