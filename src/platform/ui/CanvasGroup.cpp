#include "platform/ui/CanvasGroup.h"

#include "platform/render/DrawContext.h"
#include "platform/scene/Fields.h"

namespace Tolva::Platform {

void CanvasGroup::Load(const Fields& fields) {
    fields.Read("alpha", alpha);
    fields.Read("interactable", interactable);
    fields.Read("blocksTouches", blocksTouches);
}

void CanvasGroup::OnDraw(DrawContext& context) {
    context.MultiplyOpacity(alpha);
}

} // namespace Tolva::Platform
