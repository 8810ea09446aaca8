/*
 * Turns anchors, pivot and size into a rectangle around the object's origin, and keeps the
 * rectangles below in step. The setters go through LayOut, which moves the object with its anchor
 * point and descends only when its own area has changed. A parent's area must therefore be up to
 * date before its children are laid out.
 */
#include "platform/ui/RectTransform.h"

#include "platform/scene/Camera.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Canvas.h"

namespace Tolva::Platform {
namespace {

Rect Centred(Vec2 size) {
    return {-size / 2, size / 2};
}

} // namespace

void RectTransform::Load(const Fields& fields) {
    if (fields.Read("anchor", _anchorMin)) _anchorMax = _anchorMin;
    if (bool stretch = false; fields.Read("stretch", stretch) && stretch) {
        _anchorMin = {0, 0};
        _anchorMax = {1, 1};
    }
    fields.Read("anchorMin", _anchorMin);
    fields.Read("anchorMax", _anchorMax);
    fields.Read("pivot", _pivot);
    // A stretched axis starts with nothing added to its span, instead of the default 100. This has
    // to come before "size" is read, which may still set an amount.
    if (_anchorMin.x != _anchorMax.x) _sizeDelta.x = 0;
    if (_anchorMin.y != _anchorMax.y) _sizeDelta.y = 0;
    fields.Read("size", _sizeDelta);
    if (Vec2 position; fields.Read("position", position)) SetAnchoredPosition(position);
}

Vec2 RectTransform::AnchoredPosition() const {
    return Object().localPosition.XY() - _anchorPoint;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Object().localPosition = WithZ(_anchorPoint + position, Object().localPosition.z);
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    _sizeDelta = sizeDelta;
    LayOut();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    LayOut();
}

void RectTransform::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    LayOut();
}

void RectTransform::LayOutFrom(const SceneObject& object) {
    // Stops at the first rectangle on each branch, since its LayOut takes care of those below.
    if (auto* rect = object.GetComponent<RectTransform>()) {
        rect->LayOut();
        return;
    }
    for (int i = 0; i < object.ChildCount(); ++i) LayOutFrom(*object.Child(i));
}

void RectTransform::Require(const SceneObject& object, const Fields& fields) {
    if (!object.GetComponent<RectTransform>()) fields.Refuse("needs a Rect on its object");
}

// In a centred 400 by 200 parent, anchors (0, 0) to (1, 0) span (400, 0), and a middle pivot puts
// the anchor point at (0, -100). A size delta of (-20, 50) then makes the rectangle 380 by 50.
void RectTransform::LayOut() {
    const Rect parent = ParentArea();
    const Vec2 span = parent.Size() * (_anchorMax - _anchorMin);
    const Vec2 anchorPoint = parent.min + parent.Size() * _anchorMin + span * _pivot;
    if (anchorPoint != _anchorPoint) {
        // Must be read before the anchor point changes, as it is measured from the old one.
        const Vec2 position = AnchoredPosition();
        _anchorPoint = anchorPoint;
        SetAnchoredPosition(position);
    }

    const Vec2 size = span + _sizeDelta;
    const Rect area{-size * _pivot, size - size * _pivot};
    // Children depend on the area alone, not on where the object is, so a mere move ends here.
    if (area.min == _area.min && area.max == _area.max) return;
    _area = area;
    for (int i = 0; i < Object().ChildCount(); ++i) LayOutFrom(*Object().Child(i));
}

Rect RectTransform::ParentArea() const {
    if (const auto* canvas = Object().GetComponent<Canvas>()) return Centred(canvas->Size());
    for (const SceneObject* above = Object().Parent(); above; above = above->Parent()) {
        // The rectangle is asked before the canvas on the same object, because it is itself laid
        // out in that canvas.
        if (const auto* rect = above->GetComponent<RectTransform>()) return rect->_area;
        if (const auto* canvas = above->GetComponent<Canvas>()) return Centred(canvas->Size());
    }
    return Centred(ReferenceViewSize());
}

} // namespace Tolva::Platform
