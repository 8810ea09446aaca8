/*
 * Derives whether a component is live from its flags and its object, and calls a hook only when
 * that changes.
 */
#include "platform/scene/Component.h"

#include "platform/core/Runtime.h"
#include "platform/scene/Scene.h"

namespace Tolva::Platform {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    RefreshLive();
}

void Component::Destroy() {
    TheScene()._doomedComponents.emplace_back(this);
}

void Component::Create() {
    if (!std::exchange(_created, true)) OnCreate();
}

void Component::Finish() {
    // The flag is set before RefreshLive, so OnDisable comes before OnDestroy and a second call
    // does nothing.
    if (std::exchange(_finished, true)) return;
    RefreshLive();
    if (_created) OnDestroy();
}

void Component::RefreshLive() {
    const bool live = _created && !_finished && _enabled && _object->IsActiveInHierarchy();
    // `_live` is updated before the hook, which may itself call SetEnabled.
    if (std::exchange(_live, live) == live) return;
    if (live) {
        OnEnable();
    } else {
        OnDisable();
    }
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (_finished || !Object().IsActiveInHierarchy()) return {};
    return Platform::StartRoutine(_routines, std::move(routine));
}

void Behaviour::RefreshLive() {
    // Disabling the component alone leaves its routines running.
    if (_finished || !Object().IsActiveInHierarchy()) StopAllRoutines();
    Component::RefreshLive();
    if (IsLive() && !std::exchange(_listed, true)) TheScene()._behaviours.emplace_back(this);
}

} // namespace Tolva::Platform
