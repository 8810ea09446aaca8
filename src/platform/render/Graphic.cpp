/*
 * Hands a graphic to the draw context, reads its shared fields and draws sprites with an optional
 * glow.
 */
#include "platform/render/Graphic.h"

#include "platform/render/DrawContext.h"
#include "platform/scene/Fields.h"

namespace Tolva::Platform {

void Graphic::OnDraw(DrawContext& context) {
    context.Submit(*this);
}

void Graphic::Load(const Fields& fields) {
    fields.Read("color", color);
    bool additive = false;
    // When Read returns false, `blend` keeps its value.
    if (fields.Read("additive", additive)) blend = additive ? Blend::Additive : Blend::Normal;
}

void Graphic::DrawSprite(Batch& batch, const Placement& placement, const Sprite& sprite, const Rect& area,
                         float borderScale) const {
    batch.AddStretched(sprite, area, placement.toScreen, placement.tint, blend, borderScale);
    // A glow is a second, additive pass over the same area: tint alpha 0.5 with glow 0.4 adds the
    // sprite at alpha 0.2.
    if (const float glow = placement.pose->glow; glow > 0) {
        batch.AddStretched(sprite, area, placement.toScreen,
                           placement.tint.WithAlpha(placement.tint.a * glow), Blend::Additive, borderScale);
    }
}

} // namespace Tolva::Platform
