/*
 * Maps world units to screen pixels with one scale for both axes, set by the view's height alone.
 */
#include "platform/scene/Camera.h"

#include "platform/core/Runtime.h"
#include "platform/render/DrawContext.h"
#include "platform/scene/Fields.h"

namespace Tolva::Platform {

Vec2 ReferenceViewSize() {
    constexpr Vec2 Reference{720, 1280};
    const Vec2 screen = ToVec2(TheDevice().screenSize);
    // The smaller ratio keeps both sides at or above the reference: 1080 by 2400 gives 1.5, hence
    // 720 by 1600.
    return screen / std::min(screen.x / Reference.x, screen.y / Reference.y);
}

Affine Camera::WorldToScreen() const {
    const Vec2 screen = ToVec2(TheDevice().screenSize);
    // A size of 5 on a screen 1000 pixels high gives 100 pixels per unit.
    const float pixelsPerUnit = screen.y / (orthographicSize ? 2 * *orthographicSize : ReferenceViewSize().y);
    return Affine::From(screen / 2 - Object().WorldPosition().XY() * pixelsPerUnit, 0,
                        {pixelsPerUnit, pixelsPerUnit});
}

void Camera::OnDraw(DrawContext& context) {
    context.AddCamera(*this);
}

void Camera::Load(const Fields& fields) {
    fields.Read("depth", depth);
    fields.Read("layer", shownLayer);
    fields.Read("size", orthographicSize);
}

} // namespace Tolva::Platform
