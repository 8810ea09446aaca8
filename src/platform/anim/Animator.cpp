/*
 * Plays the states of a template by keeping a start time and working out the pose anew for each
 * drawing. `Play` sets the clip and its start, `OnEnable` and `OnDisable` shift or drop them, and
 * `OnPose` turns the elapsed time into changes to the pose. A clip marked `over` is laid on top of
 * the last one that is not, which goes on running underneath. `Skeleton` adds a routine that
 * reports each completed animation.
 */
#include "platform/anim/Animator.h"

#include <map>

#include "platform/anim/Clip.h"
#include "platform/core/Log.h"
#include "platform/scene/Fields.h"

namespace Tolva::Platform {

/// The authored part of an animator, shared by every instance of its template.
struct StateSet {
    std::map<std::string, Clip, std::less<>> clips;
    std::map<std::string, std::string, std::less<>> triggers;
    std::string defaultState;
    bool realTime = false;
};

namespace {

/// Stands for the length of a still, and of a state that does not exist: they end with the next frame.
constexpr float ShortestLength = 0.001F;

StateSet ReadStates(const Fields& fields, const SceneObject& object) {
    StateSet set;
    if (const auto states = fields.Member("states")) {
        for (const Fields& state : states->Members()) {
            const Clip& clip = set.clips[std::string(state.Key())] = Clip::Parse(state);
            for (const Track& track : clip.tracks) {
                // A misspelt path is refused at load time; at draw time a missing object is passed
                // over in silence.
                if (!object.Find(track.path)) state.Refuse(Format("there is no object \"{0}\"", track.path));
            }
        }
    }
    if (const auto triggers = fields.Member("triggers")) {
        for (const Fields& trigger : triggers->Members())
            set.triggers.emplace(trigger.Key(), trigger.As<std::string>());
    }
    fields.Read("default", set.defaultState);
    fields.Read("realTime", set.realTime);

    // An empty name means "none" and passes. The checks wait until all states are read, since
    // `next` may name a state that comes later.
    const auto require = [&](const std::string& state) {
        if (!state.empty() && !set.clips.contains(state))
            fields.Refuse(Format("there is no state \"{0}\"", state));
    };
    require(set.defaultState);
    for (const auto& [trigger, state] : set.triggers) require(state);
    for (const auto& [state, clip] : set.clips) require(clip.next);
    return set;
}

} // namespace

void Animator::Load(const Fields& fields) {
    _states = fields.Shared<StateSet>([&] { return ReadStates(fields, Object()); });
}

void Animator::Play(std::string_view state, float normalizedTime) {
    // Uses the old start time, so it must run before that changes. A base clip that has run 2 s
    // when an `over` clip starts gets a lead of 2; another `over` clip 0.5 s later makes it 2.5.
    _baseLead += Elapsed();
    _clip = nullptr;
    _stateName = {};
    if (HasState(state)) {
        // The name is taken from the map's key because `_stateName` is a view and the caller's
        // text may not outlive the call.
        const auto& [name, clip] = *_states->clips.find(state);
        _clip = &clip;
        _stateName = name;
    } else {
        Log::Error("{0} has no animation state \"{1}\"", Object().FullPath(), state);
    }
    if (_clip && !_clip->over) {
        _base = _clip;
        _baseLead = 0;
    }
    _loop = _clip && _clip->loop;
    _heldAt = Now();
    // `Length` reads `_clip`, which must be set by now. Starting a 2 s clip at 0.5 puts the start
    // 1 s into the past.
    _startTime = Now() - normalizedTime * Length();
    // A state chosen while the animator is disabled thus survives the next `OnEnable`, which would
    // otherwise start the default.
    _restart = false;
}

void Animator::SetTrigger(std::string_view trigger) {
    if (_states && _states->triggers.contains(trigger)) {
        Play(_states->triggers.find(trigger)->second);
    } else {
        Log::Error("{0} has no animation trigger \"{1}\"", Object().FullPath(), trigger);
    }
}

bool Animator::HasState(std::string_view state) const {
    return _states && _states->clips.contains(state);
}

float Animator::NormalizedTime() const {
    return Elapsed() / Length();
}

void Animator::OnEnable() {
    if (!_restart) {
        // Moves the start by the length of the pause: after 3 s disabled, the clip goes on from
        // where it was held.
        _startTime += Now() - _heldAt;
    } else if (_states && !_states->defaultState.empty()) {
        Play(_states->defaultState);
    }
    _restart = false;
}

void Animator::OnDisable() {
    _heldAt = Now();
    // With the object still active only the animator was switched off, so the clip is kept and
    // resumes. Otherwise everything is dropped and the default state starts next time.
    if (Object().IsActiveInHierarchy()) return;
    _restart = true;
    _base = nullptr;
    _clip = nullptr;
    _stateName = {};
}

void Animator::OnPose(std::uint32_t drawing) {
    if (!_clip) return;
    if (_clip->over && _base)
        ApplyClip(_base, _base->loop, Elapsed() + static_cast<float>(_baseLead), _baseBinding, drawing);
    ApplyClip(_clip, _loop, Elapsed(), _binding, drawing);
}

void Animator::ApplyClip(const Clip* clip, bool loop, float elapsed, Binding& binding,
                         std::uint32_t drawing) {
    // Follows `next` on every drawing without changing the current state. With a 1 s clip leading
    // to a looping 2 s one, 4.5 s elapsed becomes 3.5 s in the second, which the loop below wraps
    // to 1.5 s.
    while (!loop && !clip->next.empty() && elapsed > clip->length) {
        // A still has length 0; taking off at least `ShortestLength` lets stills that name each
        // other come to an end.
        elapsed -= std::max(clip->length, ShortestLength);
        clip = &_states->clips.at(clip->next);
        loop = clip->loop;
    }
    if (loop && clip->length > 0) elapsed = std::fmod(elapsed, clip->length);

    // The objects are looked up again only when the clip changes. One that is not found keeps its
    // empty slot, because slot i belongs to track i.
    if (std::exchange(binding.clip, clip) != clip) {
        binding.objects.clear();
        for (const Track& track : clip->tracks) binding.objects.emplace_back(Object().Find(track.path));
    }
    const float time = std::min(elapsed, clip->length);
    for (std::size_t i = 0; i < binding.objects.size(); ++i) {
        if (SceneObject* object = binding.objects[i])
            clip->tracks[i].Apply(time, elapsed, object->PoseFor(drawing));
    }
}

double Animator::Now() const {
    return _states && _states->realTime ? TheClock().RealTime() : TheClock().Time();
}

float Animator::Elapsed() const {
    return static_cast<float>((IsLive() ? Now() : _heldAt) - _startTime);
}

float Animator::Length() const {
    return std::max(_clip ? _clip->length : 0, ShortestLength);
}

void Skeleton::SetAnimation(std::string_view name, bool loop) {
    Play(name);
    // Comes after `Play`, which sets looping from the clip itself.
    SetLooping(loop);
    // Ends the report routine of the animation before, so that only the new one is reported.
    _playing.Reset();
    StartRoutine(_playing, ReportCompletions());
}

void Skeleton::SetStartingAnimation(std::string name) {
    _startingAnimation = std::move(name);
    if (IsLive()) SetAnimation(_startingAnimation, true);
}

void Skeleton::OnEnable() {
    Animator::OnEnable();
    if (!_startingAnimation.empty()) SetAnimation(_startingAnimation, true);
}

Routine Skeleton::ReportCompletions() {
    // A copy, since a listener may start another animation and change the state name during
    // `Emit`.
    const std::string name(CurrentState());
    for (float passes = 0; passes == 0 || IsLooping();) {
        co_yield Until{[this, passes] { return NormalizedTime() >= passes + 1; }};
        // Passes are skipped, not caught up: if a slow frame ends at 2.3, `completed` is raised
        // once and the next wait is for 3.
        passes = std::floor(NormalizedTime());
        // A listener may call `SetAnimation`, which resets `_playing`. The reference shows this
        // after `Emit`, before any member is used again.
        const Ref<Lifetime> playing(&_playing);
        completed.Emit(name);
        if (!playing) break;
    }
}

} // namespace Tolva::Platform
