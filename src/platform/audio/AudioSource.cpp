/*
 * Keeps two things for a started clip: an end time on the audio clock, which alone decides whether
 * it is playing, and a voice, which makes the sound and may be null. Stopping clears both.
 */
#include "platform/audio/AudioSource.h"

#include <limits>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/Fields.h"

namespace Tolva::Platform {

void AudioSource::Load(const Fields& fields) {
    fields.Read("clip", clip);
    fields.Read("loop", loop);
    fields.Read("volume", _volume);
    fields.Read("group", _group);
}

void AudioSource::Play() {
    Stop();
    if (!clip || !IsLive()) return;
    // Set before the start is signalled, so a listener already sees the source playing. A
    // 2.5-second clip started at 10 ends at 12.5.
    _endTime = loop ? std::numeric_limits<double>::infinity() : TheAudio().Time() + clip->length;
    // The voice is kept beyond the end time, since the sound card runs a little behind.
    _voice = TheAudio().Start(*clip, loop, AudibleVolume());
}

void AudioSource::Stop() {
    _endTime.reset();
    _voice.reset();
}

bool AudioSource::IsPlaying() const {
    return _endTime && TheAudio().Time() < *_endTime;
}

float AudioSource::AudibleVolume() const {
    const AudioMixer* mixer = _group.empty() ? nullptr : Object().GetComponentInParents<AudioMixer>();
    return Clamp01(_volume * (mixer ? mixer->GroupVolume(_group) : 1));
}

void AudioSource::RefreshVolume() {
    if (_voice) _voice->SetVolume(AudibleVolume());
}

} // namespace Tolva::Platform
