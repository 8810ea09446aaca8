#pragma once

#include "platform/core/Signal.h"
#include "platform/ui/Control.h"

namespace Tolva::Platform {

class RectTransform;

/// A track with a handle that shows, and can drag, the position of a scroll view.
class ScrollBar : public DragControl {
public:
    /// Raised when the player moves the handle.
    Signal<float> onValueChanged;

    /// 0 at the bottom or left end, 1 at the other.
    float Value() const { return _value; }
    /// Places the handle without raising the signal. `size` is its share of the track.
    void Show(float value, float size);

protected:
    void Load(const Fields& fields) override;
    bool OnGrab() override { return true; }
    void OnDragBegin(Vec2 /*point*/) override {}
    void OnDrag(Vec2 point) override;

private:
    Ref<RectTransform> _handle;
    bool _horizontal = false;
    float _value = 0;
    float _size = 1;
};

} // namespace Tolva::Platform
