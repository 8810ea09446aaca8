/*
 * Places children one after another along one axis and centres them across it. Arrange first
 * measures the line, then resizes the rectangle if asked, and only then sets positions, which
 * depend on the final size. It overwrites the children's local positions each time it runs.
 */
#include "platform/ui/StackLayout.h"

#include "platform/scene/Fields.h"
#include "platform/ui/RectTransform.h"

namespace Tolva::Platform {
namespace {

bool TakesRoom(const SceneObject& child) {
    return child.IsActiveSelf() && !child.IsDoomed();
}

} // namespace

void StackLayout::Load(const Fields& fields) {
    RectTransform::Require(Object(), fields);
    fields.Read("direction", _direction, {{"down", Direction::Down}, {"right", Direction::Right}});
    fields.Read("spacing", _spacing);
    fields.Read("padding", _padding);
    fields.Read("align", _alignment, {{"start", 0.0F}, {"center", 0.5F}, {"end", 1.0F}});
    fields.Read("fit", _fit);
    fields.Read("cell", _cell);
}

Rect StackLayout::RoomOf(const SceneObject& child) const {
    if (_cell) return {-*_cell / 2, *_cell / 2};
    const auto* rect = child.GetComponent<RectTransform>();
    // A child without a rectangle has no length but still gets spacing.
    return rect ? rect->Area() : Rect{};
}

void StackLayout::Arrange() {
    auto* rect = Object().GetComponent<RectTransform>();
    if (!rect) return;
    const auto along = _direction == Direction::Right ? &Vec2::x : &Vec2::y;

    float length = 2 * _padding;
    float gap = 0;
    for (int i = 0; i < Object().ChildCount(); ++i) {
        const SceneObject& child = *Object().Child(i);
        // The gap is zero for the first child and the spacing from then on: three children of 50
        // with spacing 10 and padding 5 make 10 + 50 + 60 + 60 = 180.
        if (TakesRoom(child)) length += std::exchange(gap, _spacing) + RoomOf(child).Size().*along;
    }
    if (_fit && rect->Size().*along != length) {
        Vec2 sizeDelta = rect->SizeDelta();
        // Adjusted by the difference, because the size delta is not the size itself when the
        // anchors are apart.
        sizeDelta.*along += length - rect->Size().*along;
        rect->SetSizeDelta(sizeDelta);
    }

    const Rect& area = rect->Area();
    // A line of 180 centred in 300 with padding 5 starts at 65. A line that is too long gives a
    // negative share and juts out.
    float travelled = (area.Size().*along - length) * _alignment + _padding;
    for (int i = 0; i < Object().ChildCount(); ++i) {
        SceneObject& child = *Object().Child(i);
        if (!TakesRoom(child)) continue;
        const Rect room = RoomOf(child);
        const float middle = travelled + room.Size().*along / 2;
        Vec2 centre = area.Centre();
        centre.*along = _direction == Direction::Right ? area.min.x + middle : area.max.y - middle;
        // The origin is the pivot, which need not be the middle of the room, so the offset is
        // taken off.
        child.localPosition = WithZ(centre - room.Centre(), child.localPosition.z);
        travelled += room.Size().*along + _spacing;
    }
}

} // namespace Tolva::Platform
