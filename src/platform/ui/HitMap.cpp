/*
 * Walks the scene once to list the rectangles that stop touches, then finds the one that takes a
 * given point. Collect hands each child its own copy of the parent's area, so transform, clip,
 * draw order and control pass down without leaking to siblings. The constructor sorts the list
 * back to front, and At relies on that when it searches from the end.
 */
#include "platform/ui/HitMap.h"

#include <tuple>

#include "platform/core/Runtime.h"
#include "platform/render/Bounds.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ClipMask.h"
#include "platform/ui/Control.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Tolva::Platform {
namespace {

/// A fingertip, in display units.
constexpr float LeastControlSide = 80;

template <class T>
T* LiveComponent(const SceneObject& object) {
    T* component = object.GetComponent<T>();
    return component && component->IsLive() ? component : nullptr;
}

} // namespace

bool HitMap::Area::Contains(Vec2 point, float reach) const {
    // An object scaled to nothing has no inverse, and no extent.
    if (toWorld.xAxis == Vec2{} || toWorld.yAxis == Vec2{} || (clip && !clip->Contains(point))) return false;
    // The least size is applied about the centre: with a reach of 80, a 40 by 200 rectangle counts
    // as 80 by 200. The clip was tested with the bare point, so reach never extends past a mask.
    const Vec2 half = Max(rect.Size(), {reach, reach}) / 2;
    return Rect{rect.Centre() - half, rect.Centre() + half}.Contains(toWorld.Inverse().Point(point));
}

HitMap::HitMap() {
    Collect(TheScene().Root(), {}, false);
    std::ranges::sort(_areas, {}, [](const Area& area) { return std::tie(area.order, area.treeOrder); });
}

void HitMap::Collect(SceneObject& object, Area area, bool inCanvas) {
    if (!object.IsActiveSelf() || object.hidden) return;
    if (const auto* group = LiveComponent<CanvasGroup>(object); group && !group->blocksTouches) return;

    area.object = &object;
    // Grows with each area added, so at equal draw order the one found later in the walk lies in
    // front.
    area.treeOrder = _areas.size();
    area.toWorld = area.toWorld * object.LocalToParent();
    if (const auto* canvas = LiveComponent<Canvas>(object)) {
        area.order = canvas->Order();
        // A control above a nested canvas does not answer for what is on that canvas.
        area.control = nullptr;
        inCanvas = true;
    }
    if (const auto* rect = inCanvas ? object.GetComponent<RectTransform>() : nullptr) {
        area.rect = rect->Area();
        if (LiveComponent<ClipMask>(object)) {
            const Rect bounds = BoundsOf(area.rect, area.toWorld);
            area.clip = area.clip ? Intersection(*area.clip, bounds) : bounds;
        }
        auto* control = LiveComponent<Control>(object);
        const auto* image = LiveComponent<Image>(object);
        if (control) area.control = control;
        if (control || (image && image->blocksTouches)) _areas.push_back(area);
    }
    for (int i = 0; i < object.ChildCount(); ++i) Collect(*object.Child(i), area, inCanvas);
}

const HitMap::Area* HitMap::At(Vec2 point) const {
    // A small control also takes a touch just beside it, unless that touch is squarely on a neighbour.
    const Area* nearMiss = nullptr;
    for (auto area = _areas.rbegin(); area != _areas.rend(); ++area) {
        if (area->Contains(point, 0)) {
            // The near miss lies in front of this exact hit. It gives way only to a control of the
            // same draw order and parent, such as the next button in a row; a panel beneath does
            // not take the touch from it.
            const bool isNeighbour = nearMiss && area->control && area->order == nearMiss->order &&
                                     area->object->Parent() == nearMiss->object->Parent();
            return nearMiss && !isNeighbour ? nearMiss : &*area;
        }
        if (!nearMiss && area->control && area->Contains(point, LeastControlSide)) nearMiss = &*area;
    }
    return nearMiss;
}

} // namespace Tolva::Platform
