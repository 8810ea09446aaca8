#pragma once

#include <string>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/ui/Control.h"

namespace Tolva::Platform {

/// Hands the pointer to the controls at the start of each frame, also while the game is paused.
class TouchRouter : public Service {
public:
    struct Reachable {
        Control* control = nullptr;
        Vec2 screenPoint; ///< a touch here reaches it; pixels from the bottom left
        std::string text; ///< the first text on or below it
    };

    /// Pixels that a finger travels before it drags and no longer clicks.
    int dragThreshold = 10;

    /// Whether the current touch went down on the UI. It holds through the frame in which the touch lifts.
    bool TookTouch() const { return _tookTouch; }
    /// Every control that a tap would act on now, back to front.
    static std::vector<Reachable> ReachableControls();

    /// Makes `control`, which may be null, the one that takes typing.
    void Select(Control* control);

    void Poll() override;

private:
    void Begin(Vec2 point);
    void Move(const Touch& touch);
    void End(const Touch& touch);
    bool IsBeyondThreshold(Vec2 point) const;
    void BeginDrag(Vec2 point);
    void ShowPressed(bool pressed);

    bool _tookTouch = false;
    Vec2 _start;
    Ref<Control> _target;
    Ref<DragControl> _draggable;
    bool _dragging = false;
    Ref<Control> _selected;
};

inline TouchRouter& TheTouchRouter() {
    return Runtime::GetOrInstall<TouchRouter>();
}

} // namespace Tolva::Platform
