/*
 * Narrows drawing to the object's rectangle, looked up afresh at each draw; loading refuses a
 * template whose object has none.
 */
#include "platform/ui/ClipMask.h"

#include "platform/render/DrawContext.h"
#include "platform/scene/Fields.h"
#include "platform/ui/RectTransform.h"

namespace Tolva::Platform {

void ClipMask::Load(const Fields& fields) {
    RectTransform::Require(Object(), fields);
}

void ClipMask::OnDraw(DrawContext& context) {
    if (const auto* rect = Object().GetComponent<RectTransform>()) context.Clip(rect->Area());
}

} // namespace Tolva::Platform
