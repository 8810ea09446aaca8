/*
 * Stretches the chosen part of a picture over the object's whole rectangle, with no fitting or
 * slicing; the template names the picture "sprite", and the rectangle is required at load.
 */
#include "platform/ui/RawImage.h"

#include "platform/scene/Fields.h"
#include "platform/ui/RectTransform.h"

namespace Tolva::Platform {

void RawImage::Load(const Fields& fields) {
    Graphic::Load(fields);
    RectTransform::Require(Object(), fields);
    fields.Read("sprite", texture);
    fields.Read("uvMin", uvRect.min);
    fields.Read("uvMax", uvRect.max);
}

void RawImage::Draw(Batch& batch, const Placement& placement) {
    const auto* rect = Object().GetComponent<RectTransform>();
    if (texture && rect)
        batch.AddPart(*texture, uvRect, rect->Area(), placement.toScreen, placement.tint, blend);
}

} // namespace Tolva::Platform
