/*
 * Blends each group's volume from a frozen starting set to a target snapshot, timed by the audio
 * clock. Starting a transition refreshes the sources at once, and late frames go on refreshing
 * them until progress reaches 1. The sources are only told to refresh; they ask back for their
 * group's volume.
 */
#include "platform/audio/AudioMixer.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/Fields.h"

namespace Tolva::Platform {
namespace {

float VolumeIn(const AudioMixer::Volumes& volumes, std::string_view group) {
    const auto found = volumes.find(group);
    return found == volumes.end() ? 0 : found->second;
}

} // namespace

void AudioMixer::Load(const Fields& fields) {
    const std::optional<Fields> snapshots = fields.Member("snapshots");
    if (!snapshots) return;
    for (const Fields& groups : snapshots->Members()) {
        Snapshot& snapshot = _snapshots.emplace_back();
        snapshot.name = groups.Key();
        for (const Fields& volume : groups.Members())
            snapshot.volumes.emplace(volume.Key(), volume.As<float>());
    }
    // Taken only once the vector is full, since growing it would leave the pointer dangling.
    if (!_snapshots.empty()) _target = &_snapshots.front();
}

const AudioMixer::Snapshot* AudioMixer::FindSnapshot(std::string_view name) const {
    const auto found = std::ranges::find(_snapshots, name, &Snapshot::name);
    return found == _snapshots.end() ? nullptr : &*found;
}

void AudioMixer::TransitionTo(const Snapshot& snapshot, float seconds) {
    Volumes present = _from;
    if (_target) present.insert(_target->volumes.begin(), _target->volumes.end());
    // Must run before the fields below change, because it reads the old transition. Interrupted
    // halfway from 1 to 0.5, a group starts the new one at 0.75, without a jump.
    for (auto& [group, volume] : present) volume = GroupVolume(group);

    _from = std::move(present);
    _target = &snapshot;
    _startTime = TheAudio().Time();
    _duration = seconds;
    RefreshSources();
}

float AudioMixer::GroupVolume(std::string_view group) const {
    if (!_target) return 1;
    return std::lerp(VolumeIn(_from, group), VolumeIn(_target->volumes, group), Progress());
}

void AudioMixer::OnLateFrame(float /*dt*/) {
    if (_moving) RefreshSources();
}

float AudioMixer::Progress() const {
    return _duration > 0 ? Clamp01(static_cast<float>(TheAudio().Time() - _startTime) / _duration) : 1;
}

void AudioMixer::RefreshSources() {
    // The frame that reaches 1 clears the flag but still refreshes, so the sources get the final
    // volumes.
    _moving = Progress() < 1;
    for (AudioSource* source : Object().GetComponentsInChildren<AudioSource>()) source->RefreshVolume();
}

} // namespace Tolva::Platform
