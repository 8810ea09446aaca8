/*
 * Draws one sprite around the object's origin; the pose may replace it and add to its size.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/scene/Fields.h"

namespace Tolva::Platform {

void SpriteRenderer::Load(const Fields& fields) {
    Graphic::Load(fields);
    fields.Read("sprite", sprite);
    fields.Read("size", size);
}

void SpriteRenderer::Draw(Batch& batch, const Placement& placement) {
    // The pose's sprite wins. A size of 100 by 50 with a pose size of 10 by 0 is drawn as 110 by
    // 50.
    const Sprite* shown = placement.pose->sprite ? placement.pose->sprite : sprite.get();
    if (shown)
        DrawSprite(batch, placement, *shown,
                   shown->Around(size.value_or(shown->size) + placement.pose->size));
}

} // namespace Tolva::Platform
