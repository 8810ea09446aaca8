#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/scene/Component.h"

namespace Tolva::Platform {

struct Clip;
struct StateSet;

/// Plays named clips on its object and the descendants. It keeps only the time; curves are sampled when
/// the frame is drawn. Activating the object starts the default state; a disabled animator holds its pose.
class Animator : public Component {
public:
    /// Starts a state. One that does not exist is logged as an error and counts as played through.
    void Play(std::string_view state, float normalizedTime = 0);
    /// Starts the state that the template gives for this trigger.
    void SetTrigger(std::string_view trigger);
    bool HasState(std::string_view state) const;
    std::string_view CurrentState() const { return _stateName; }
    /// Lengths of the current state played so far; keeps rising past 1.
    float NormalizedTime() const;

    void OnPose(std::uint32_t drawing) override;

protected:
    void Load(const Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsLooping() const { return _loop; }
    void SetLooping(bool loop) { _loop = loop; }

private:
    /// The objects that the tracks of a clip move, found once.
    struct Binding {
        const Clip* clip = nullptr;
        std::vector<Ref<SceneObject>> objects;
    };

    void ApplyClip(const Clip* clip, bool loop, float elapsed, Binding& binding, std::uint32_t drawing);
    double Now() const;
    float Elapsed() const;
    float Length() const;

    std::shared_ptr<const StateSet> _states;
    const Clip* _clip = nullptr;
    std::string_view _stateName;
    bool _loop = false;
    double _startTime = 0;
    double _heldAt = 0;   ///< while not live
    bool _restart = true; ///< the next `OnEnable` starts the default state

    const Clip* _base = nullptr; ///< the last clip that does not play over another
    double _baseLead = 0;        ///< seconds by which `_base` started before the current clip

    Binding _binding;
    Binding _baseBinding;
};

/// A cut-out figure: its bones are child objects, moved by named animations on one track.
class Skeleton : public Animator {
public:
    bool HasAnimation(std::string_view name) const { return HasState(name); }
    void SetAnimation(std::string_view name, bool loop);
    /// The animation that loops from now on and whenever the figure is activated.
    void SetStartingAnimation(std::string name);

    /// Raised with the animation's name each time it has played through.
    Signal<std::string_view> completed;

protected:
    void OnEnable() override;

private:
    Routine ReportCompletions();

    std::string _startingAnimation;
    Lifetime _playing;
};

} // namespace Tolva::Platform
