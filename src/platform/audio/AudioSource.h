#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"
#include "platform/scene/Component.h"

namespace Tolva::Platform {

/// A channel that plays one clip at a time, through a group of the nearest mixer on or above its object.
class AudioSource : public Component {
public:
    /// Both take effect at the next `Play`.
    std::shared_ptr<AudioClip> clip;
    bool loop = false;

    /// Starts the clip from its beginning. Without a clip, or on an inactive object, it only stops.
    void Play();
    void Stop();
    /// Follows from the clip's length, so it is the same with and without a sound card.
    bool IsPlaying() const;

    /// Its own volume times that of its group, 0 to 1.
    float AudibleVolume() const;
    /// Called by the mixer when the groups' volumes have changed.
    void RefreshVolume();

protected:
    void Load(const Fields& fields) override;
    void OnDisable() override { Stop(); }

private:
    std::string _group;
    float _volume = 1;
    /// On the audio clock; infinite for a loop.
    std::optional<double> _endTime;
    std::unique_ptr<AudioOutput::Voice> _voice;
};

} // namespace Tolva::Platform
