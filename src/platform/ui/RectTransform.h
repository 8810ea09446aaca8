#pragma once

#include "platform/core/Maths.h"
#include "platform/scene/Component.h"

namespace Tolva::Platform {

/// Gives its object a rectangle, anchored in that of the nearest ancestor that has one, or else in the
/// screen. The object's origin is the pivot. Every change takes effect at once, drawn or not, and the
/// object's `localPosition` may be set or tweened as on any other object. Templates call it "Rect".
class RectTransform : public Component {
public:
    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// What is added to the span of the anchors: the size itself when they coincide.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    /// 0 to 1 from the bottom left of the parent's rectangle. The anchored position is kept.
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    /// 0 to 1 from the bottom left of the own rectangle. The anchored position is kept.
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);

    Vec2 Size() const { return _area.Size(); }
    /// In the object's own units.
    const Rect& Area() const { return _area; }

    /// Lays out again the topmost rectangles on or below `object`, and whatever depends on them.
    static void LayOutFrom(const SceneObject& object);
    /// For the `Load` of a component that needs a rectangle: refuses the template when `object` has none.
    static void Require(const SceneObject& object, const Fields& fields);

protected:
    void Load(const Fields& fields) override;
    void OnCreate() override { LayOut(); }
    void OnMoved() override { LayOut(); }

private:
    void LayOut();
    Rect ParentArea() const;

    Vec2 _anchorMin{0.5F, 0.5F};
    Vec2 _anchorMax{0.5F, 0.5F};
    Vec2 _pivot{0.5F, 0.5F};
    Vec2 _sizeDelta{100, 100};
    /// Where the pivot lies in the parent at an anchored position of zero.
    Vec2 _anchorPoint;
    Rect _area;
};

} // namespace Tolva::Platform
