#include "platform/ui/Canvas.h"

#include <limits>

#include "platform/scene/Fields.h"
#include "platform/ui/RectTransform.h"

namespace Tolva::Platform {

void Canvas::Load(const Fields& fields) {
    fields.Read("sortingOrder", sortingOrder);
    fields.Read("depth", depth);
}

void Canvas::ScaleWithScreen(Vec2 referenceResolution, float match) {
    const Vec2 view = ReferenceViewSize();
    _scale =
        std::pow(view.x / referenceResolution.x, 1 - match) * std::pow(view.y / referenceResolution.y, match);
    Object().SetScale(_scale);
    RectTransform::LayOutFrom(Object());
}

Vec2 Canvas::Size() const {
    return ReferenceViewSize() / _scale;
}

DrawOrder Canvas::Order() const {
    return {camera ? camera->depth : depth.value_or(std::numeric_limits<float>::infinity()), true,
            sortingOrder};
}

void Canvas::OnDraw(DrawContext& context) {
    context.BeginCanvas(Order());
}

} // namespace Tolva::Platform
