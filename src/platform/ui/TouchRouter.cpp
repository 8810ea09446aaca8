/*
 * Turns the pointer into presses, clicks, drags and wheel turns for the controls under it. Poll
 * reads the input and sends a touch through Begin, Move and End, which share the start point, the
 * pressed target and the draggable around it. A touch starts as a possible click on the target;
 * once it becomes a drag, the target is dropped and the draggable receives the movement.
 * ReachableControls searches the same kind of hit map for points where a tap would land.
 */
#include "platform/ui/TouchRouter.h"

#include "platform/render/Bounds.h"
#include "platform/ui/HitMap.h"
#include "platform/ui/Text.h"

namespace Tolva::Platform {
namespace {

Vec2 ToWorld(Vec2 screenPoint) {
    return CanvasToScreen().Inverse().Point(screenPoint);
}

Control* ControlAt(const HitMap& map, Vec2 screenPoint) {
    const HitMap::Area* area = map.At(ToWorld(screenPoint));
    // An area without a control gives null, just as no area does; Begin asks the map itself to
    // tell the two apart.
    return area ? area->control : nullptr;
}

/// The control itself or the nearest above it that can be dragged now.
DragControl* DraggableAround(const Control* control) {
    auto* draggable = control ? control->Object().GetComponentInParents<DragControl>() : nullptr;
    return draggable && draggable->AcceptsInput() ? draggable : nullptr;
}

/// A point on the screen where a touch reaches the area's control: its middle unless that is covered.
std::optional<Vec2> FindWayTo(const HitMap& map, const HitMap::Area& area) {
    const Rect bounds = BoundsOf(area.rect, area.toWorld);
    const Rect shown = BoundsOf(Intersection(bounds, area.clip.value_or(bounds)), CanvasToScreen());
    const Rect onScreen = Intersection(shown, {{}, ToVec2(TheDevice().screenSize)});
    if (onScreen.Size().x < 1 || onScreen.Size().y < 1) return std::nullopt;

    // The middle comes first: across a span from 100 to 300 pixels the tries are 200, 150, 250,
    // 110 and 290, which makes 25 points over both axes.
    constexpr std::array Shares{0.5F, 0.25F, 0.75F, 0.05F, 0.95F};
    for (const float y : Shares) {
        for (const float x : Shares) {
            const Vec2 exact = onScreen.min + onScreen.Size() * Vec2{x, y};
            const Vec2 point{std::round(exact.x), std::round(exact.y)};
            if (ControlAt(map, point) == area.control) return point;
        }
    }
    return std::nullopt;
}

} // namespace

std::vector<TouchRouter::Reachable> TouchRouter::ReachableControls() {
    const HitMap map;
    std::vector<Reachable> reachable;
    for (const HitMap::Area& area : map.Areas()) {
        Control* control = area.control;
        // Passes over areas whose control sits on another object, so that a control is listed for
        // its own area and not again for those of its children.
        if (!control || &control->Object() != area.object) continue;
        if (!control->AcceptsInput() || dynamic_cast<DragControl*>(control)) continue;
        if (const std::optional<Vec2> point = FindWayTo(map, area)) {
            const Text* label = area.object->GetComponentInChildren<Text>();
            reachable.push_back({control, *point, label ? label->text : ""});
        }
    }
    return reachable;
}

void TouchRouter::Select(Control* control) {
    // The new selection is stored before the callbacks run, so a callback that calls Select itself
    // starts from the current state.
    const Ref<Control> before = std::exchange(_selected, control);
    if (before && before != control) before->OnSelected(false);
    if (control) control->OnSelected(true);
}

void TouchRouter::Poll() {
    const Input& input = TheInput();
    if (const float notches = input.CurrentKeys().wheel; notches != 0) {
        if (auto* draggable = DraggableAround(ControlAt(HitMap(), input.PointerPosition())))
            draggable->OnWheel(notches);
    }

    const std::optional<Touch> touch = input.CurrentTouch();
    if (!touch) {
        _tookTouch = false;
        return;
    }
    switch (touch->phase) {
        case TouchPhase::Began: Begin(touch->position); break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary: Move(*touch); break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled: End(*touch); break;
    }
}

void TouchRouter::Begin(Vec2 point) {
    const HitMap map;
    Control* control = ControlAt(map, point);
    // Also true over an area that has no control or whose control takes no input: the UI still
    // keeps that touch.
    _tookTouch = map.At(ToWorld(point)) != nullptr;
    _start = point;
    _target = control && control->AcceptsInput() ? control : nullptr;
    _draggable = DraggableAround(control);

    Select(_target);
    // A draggable that accepts the grab starts its drag without waiting for the threshold.
    // BeginDrag clears the target, so the ShowPressed below then does nothing.
    if (_draggable && _draggable->OnGrab()) {
        BeginDrag(point);
        _draggable->OnDrag(ToWorld(point));
    }
    ShowPressed(true);
}

void TouchRouter::Move(const Touch& touch) {
    // The drag begins at the point of touch-down, so the way to the threshold counts as part of
    // it. With a threshold of 10, an offset of (6, 8) is exactly 10 long and does not drag yet;
    // (6, 9) does.
    if (_draggable && !_dragging && IsBeyondThreshold(touch.position)) BeginDrag(_start);
    if (_dragging && _draggable) _draggable->OnDrag(ToWorld(touch.position));
    if (_target && touch.phase == TouchPhase::Moved)
        ShowPressed(ControlAt(HitMap(), touch.position) == _target);
}

void TouchRouter::End(const Touch& touch) {
    ShowPressed(false);
    // The members are emptied before OnDragEnd and OnClick run, but after ShowPressed, which still
    // needs the target.
    const Ref<Control> target = std::exchange(_target, nullptr);
    const Ref<DragControl> draggable = std::exchange(_draggable, nullptr);
    if (std::exchange(_dragging, false) && draggable) draggable->OnDragEnd();

    // The last step of a touch may cross the threshold with no Move to start the drag; that is no
    // click either. Without a draggable the distance does not matter, as long as the touch lifts
    // over its target.
    if (touch.phase == TouchPhase::Canceled || (draggable && IsBeyondThreshold(touch.position))) return;
    if (target && target->AcceptsInput() && ControlAt(HitMap(), touch.position) == target) target->OnClick();
}

bool TouchRouter::IsBeyondThreshold(Vec2 point) const {
    return (point - _start).Length() > static_cast<float>(dragThreshold);
}

void TouchRouter::BeginDrag(Vec2 point) {
    // Must come before the target is cleared, or the control would be left looking pressed.
    ShowPressed(false);
    _target = nullptr;
    _dragging = true;
    _draggable->OnDragBegin(ToWorld(point));
}

void TouchRouter::ShowPressed(bool pressed) {
    if (_target) _target->OnPressed(pressed);
}

} // namespace Tolva::Platform
