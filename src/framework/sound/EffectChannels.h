#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/Prelude.h"

namespace Tolva {

namespace Platform {
class AudioClip;
class AudioSource;
} // namespace Platform

using AudioClipList = std::vector<std::shared_ptr<Platform::AudioClip>>;

/// One group of sound effects: its clips, and the channels that they share.
struct EffectChannels {
    AudioClipList clips;
    std::vector<Ref<Platform::AudioSource>> sources;

    /// The first clip whose name contains `key`, or null.
    std::shared_ptr<Platform::AudioClip> FindClip(std::string_view key) const;
    /// Plays on the first idle channel; never takes over a busy one. With `onlyPlay`, nothing while the
    /// clip is already playing.
    void Play(std::string_view key, bool isLoop, bool onlyPlay);
    void StopLoop(std::string_view key);
    void StopAllLoops();
};

} // namespace Tolva
