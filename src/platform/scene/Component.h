#pragma once

#include <cstdint>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace Tolva::Platform {

class DrawContext;
class Fields;
class SceneObject;

/// A part of a scene object, which owns it. Components need a default constructor.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    /// Not available in the constructor.
    SceneObject& Object() const { return *_object; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, and on an object that is active in the hierarchy.
    bool IsLive() const { return _live; }

    /// Removes the component at the end of the frame.
    void Destroy();

    /// Called by the renderer before the object is placed, on disabled components too: write poses here.
    virtual void OnPose(std::uint32_t /*drawing*/) {}
    /// Called by the renderer on a live component once its object is placed, before the object's children.
    virtual void OnDraw(DrawContext& /*context*/) {}

protected:
    /// Reads the authored fields. Every object and component of the template exists, but may be unloaded.
    virtual void Load(const Fields& /*fields*/) {}
    /// Once, when the whole template is loaded, on inactive objects too; children before their parent.
    virtual void OnCreate() {}
    /// Whenever `IsLive` changes.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// When the object or one of its ancestors has been given another parent, on inactive objects too.
    virtual void OnMoved() {}
    /// Once, after the last `OnDisable`. Everything destroyed along with it is still readable.
    virtual void OnDestroy() {}

private:
    friend class Behaviour;
    friend class Scene;
    friend class SceneObject;
    friend class Template;

    void Create();
    void Finish();
    /// Brings `_live` in line with the flags and calls the hook.
    virtual void RefreshLive();

    SceneObject* _object = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _finished = false;
    bool _live = false;
};

/// A component that takes part in the loop while it is live, and can host routines.
class Behaviour : public Component {
public:
    /// Runs the first step at once. The routine ends when the object is deactivated or the component
    /// destroyed; on an inactive object nothing starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { _routines.Reset(); }

protected:
    /// Once, before the first of the callbacks below.
    virtual void OnStart() {}
    /// In this order every frame; `dt` is in seconds.
    virtual void OnFixedStep(float /*dt*/) {}
    virtual void OnFrame(float /*dt*/) {}
    virtual void OnLateFrame(float /*dt*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    /// Before anything is destroyed at the end of the run.
    virtual void OnQuit() {}

private:
    friend class Scene;

    void RefreshLive() final;

    Lifetime _routines;
    bool _started = false;
    bool _listed = false;
};

} // namespace Tolva::Platform
