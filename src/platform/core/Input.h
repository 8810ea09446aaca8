#pragma once

#include <deque>
#include <optional>
#include <string>

#include "platform/core/Maths.h"

namespace Tolva::Platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    TouchPhase phase = TouchPhase::Began;
    Vec2 position; ///< pixels of `Device::screenSize`, from the bottom left
};

/// This frame's input. There is one pointer: the first finger, or the mouse while its button is down.
class Input {
public:
    /// What arrived between two frames, besides touches.
    struct Keys {
        bool backReleased = false;
        std::string typed; ///< UTF-8; '\b' erases
        float wheel = 0;   ///< notches, positive away from the player
    };

    /// The pointer, from the frame it goes down to the frame it lifts. Every touch is seen to begin and to
    /// end in different frames, however short it was.
    const std::optional<Touch>& CurrentTouch() const { return _touch; }
    /// Where the pointer is or was last seen, also while the mouse only hovers.
    Vec2 PointerPosition() const { return _pointer; }
    const Keys& CurrentKeys() const { return _keys; }

    /// Called by the back ends between frames. A move without a touch is a hover.
    void Push(Touch touch) { _pending.push_back(touch); }
    Keys& PendingKeys() { return _pendingKeys; }

    /// Called by the runtime at the start of a frame.
    void BeginFrame();

private:
    std::deque<Touch> _pending;
    std::optional<Touch> _touch;
    Vec2 _pointer;
    Keys _keys;
    Keys _pendingKeys;
};

} // namespace Tolva::Platform
