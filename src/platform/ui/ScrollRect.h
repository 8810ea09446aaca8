#pragma once

#include <optional>

#include "platform/core/Signal.h"
#include "platform/ui/Control.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollBar.h"

namespace Tolva::Platform {

/// Moves a content rectangle behind a viewport: it follows the finger, coasts on, and springs back from
/// beyond its ends. The content is a child of the viewport.
class ScrollRect : public DragControl {
public:
    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    Ref<ScrollBar> horizontalScrollbar;
    Ref<ScrollBar> verticalScrollbar;
    /// Raised with the normalized position, late in each frame in which the content has moved.
    Signal<Vec2> onValueChanged;

    /// The rectangle that the content shows through.
    RectTransform& Viewport() const;

    /// x is 0 when the content's left end shows and 1 at its right end; y is 0 at its bottom and 1 at its
    /// top.
    Vec2 NormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position);
    void SetVerticalNormalizedPosition(float position);
    void StopMovement() { _velocity = {}; }

protected:
    void Load(const Fields& fields) override;
    void OnCreate() override;
    void OnDisable() override;
    void OnLateFrame(float dt) override;
    bool OnGrab() override;
    void OnDragBegin(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    void OnDragEnd() override { _drag.reset(); }
    void OnWheel(float notches) override;

private:
    struct Drag {
        Vec2 fingerStart;
        Vec2 contentStart;
    };

    /// The range of the content's local position. Content smaller than the viewport rests at its top left.
    Rect Limits() const;
    Vec2 Position() const;
    /// Moves along the axes that scroll.
    void MoveTo(Vec2 position);
    Vec2 ToViewport(Vec2 worldPoint) const;
    void Coast(float dt);
    void ShowOnScrollBars() const;

    std::optional<Drag> _drag;
    Vec2 _velocity; ///< units a second
    Vec2 _reportedPosition;
};

} // namespace Tolva::Platform
