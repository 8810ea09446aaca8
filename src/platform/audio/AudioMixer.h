#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace Tolva::Platform {

/// Sets the volumes of the audio sources on and below its object, by group, from named snapshots.
class AudioMixer : public Behaviour {
public:
    /// A volume, 0 to 1, for each group. A group that is left out is silent.
    using Volumes = std::map<std::string, float, std::less<>>;

    struct Snapshot {
        std::string name;
        Volumes volumes;
    };

    /// Null when there is none of that name. It lives as long as the mixer.
    const Snapshot* FindSnapshot(std::string_view name) const;
    /// Moves evenly from the present volumes to those of one of this mixer's snapshots; at once for 0
    /// seconds.
    void TransitionTo(const Snapshot& snapshot, float seconds);
    /// The snapshot reached or being moved to: at first the template's first. Null when it has none.
    const Snapshot* CurrentSnapshot() const { return _target; }

    float GroupVolume(std::string_view group) const;

protected:
    void Load(const Fields& fields) override;
    void OnLateFrame(float dt) override;

private:
    /// 0 to 1.
    float Progress() const;
    void RefreshSources();

    std::vector<Snapshot> _snapshots;
    const Snapshot* _target = nullptr;
    Volumes _from;
    double _startTime = 0;
    float _duration = 0;
    bool _moving = false;
};

} // namespace Tolva::Platform
