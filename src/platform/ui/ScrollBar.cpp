/*
 * Converts between a scroll value and the handle's anchors. Show sets the handle from a value, and
 * OnDrag does the reverse for a finger, then raises the signal.
 */
#include "platform/ui/ScrollBar.h"

#include "platform/scene/Fields.h"
#include "platform/ui/RectTransform.h"

namespace Tolva::Platform {

void ScrollBar::Load(const Fields& fields) {
    Control::Load(fields);
    fields.Read("handle", _handle);
    fields.Read("horizontal", _horizontal);
}

void ScrollBar::Show(float value, float size) {
    _value = Clamp01(value);
    _size = Clamp01(size);
    if (!_handle) return;
    // A value of 0.5 and a size of 0.2 put the handle from 0.4 to 0.6 of the track.
    const float from = _value * (1 - _size);
    const float to = from + _size;
    _handle->SetAnchors(_horizontal ? Vec2{from, 0} : Vec2{0, from}, _horizontal ? Vec2{to, 1} : Vec2{1, to});
}

void ScrollBar::OnDrag(Vec2 point) {
    const auto axis = _horizontal ? &Vec2::x : &Vec2::y;
    const Rect track = Object().GetComponent<RectTransform>()->Area();
    // A handle that fills the track has nowhere to go, and would make the division below one by
    // zero.
    if (_size >= 1 || track.Size().*axis <= 0) return;
    const float along =
        (Object().LocalToWorld().Inverse().Point(point) - track.min).*axis / track.Size().*axis;
    const float before = _value;
    Show((along - _size / 2) / (1 - _size), _size);
    // Compared after Show has clamped it, so pulling on past an end raises nothing.
    if (_value != before) onValueChanged.Emit(_value);
}

} // namespace Tolva::Platform
