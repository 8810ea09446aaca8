/*
 * Finds clips by part of their name and plays them on whichever source of the group is idle,
 * taking clips and sources in list order.
 */
#include "framework/sound/EffectChannels.h"

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

namespace Tolva {

using Platform::AudioSource;

std::shared_ptr<Platform::AudioClip> EffectChannels::FindClip(std::string_view key) const {
    for (const auto& clip : clips) {
        // An empty key is part of any name and so yields the first clip.
        if (clip->Name().find(key) != std::string_view::npos) return clip;
    }
    return nullptr;
}

void EffectChannels::Play(std::string_view key, bool isLoop, bool onlyPlay) {
    const auto clip = FindClip(key);
    if (!clip) return;
    const auto playsIt = [&](const AudioSource* source) {
        return source->clip == clip && source->IsPlaying();
    };
    if (onlyPlay && std::ranges::any_of(sources, playsIt)) return;

    // When all sources are busy, the loop runs out and the effect is dropped.
    for (AudioSource* source : sources) {
        if (source->IsPlaying()) continue;
        source->clip = clip;
        source->loop = isLoop;
        source->Play();
        return;
    }
}

void EffectChannels::StopLoop(std::string_view key) {
    const auto clip = FindClip(key);
    for (AudioSource* source : sources) {
        // The null check keeps an unknown key from matching a looping source that holds no clip.
        if (clip && source->clip == clip && source->loop) source->Stop();
    }
}

void EffectChannels::StopAllLoops() {
    for (AudioSource* source : sources) {
        if (source->loop) source->Stop();
    }
}

} // namespace Tolva
