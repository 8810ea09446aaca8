#pragma once

#include "platform/core/Maths.h"
#include "platform/scene/Component.h"

namespace Tolva::Platform {

/// Something below a canvas that answers touches on its object's rectangle. The `TouchRouter` calls the
/// hooks.
class Control : public Behaviour {
public:
    /// When off, the control still stops touches but does not act on them.
    bool interactable = true;

    /// Live, interactable, and in no canvas group that is not.
    bool AcceptsInput() const;

protected:
    friend class TouchRouter;

    void Load(const Fields& fields) override;

    /// A finger has come onto the control, or has left it or lifted.
    virtual void OnPressed(bool /*pressed*/) {}
    /// A finger has gone down and up on the control without dragging anything.
    virtual void OnClick() {}
    /// Called with true when the control is touched, and with false when something else is.
    virtual void OnSelected(bool /*selected*/) {}
};

/// A control that follows a finger, also one that went down on another control inside it.
/// Points are in world units.
class DragControl : public Control {
protected:
    friend class TouchRouter;

    /// A finger has gone down. True to start the drag at once instead of at the drag threshold.
    virtual bool OnGrab() = 0;
    virtual void OnDragBegin(Vec2 point) = 0;
    /// Every frame of the drag, whether or not the finger moved.
    virtual void OnDrag(Vec2 point) = 0;
    virtual void OnDragEnd() {}
    /// Positive away from the player.
    virtual void OnWheel(float /*notches*/) {}
};

} // namespace Tolva::Platform
