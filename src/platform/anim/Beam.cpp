/*
 * Draws a sprite as a strip between a fixed world point and the object's current place.
 * `AnchorAll` sets that point, and until then `Draw` adds nothing.
 */
#include "platform/anim/Beam.h"

#include "platform/render/Sprite.h"
#include "platform/scene/Fields.h"

namespace Tolva::Platform {

void Beam::AnchorAll(SceneObject& object) {
    for (Beam* beam : object.GetComponentsInChildren<Beam>())
        beam->_anchor = beam->Object().WorldPosition().XY();
}

void Beam::Load(const Fields& fields) {
    Graphic::Load(fields);
    fields.Read("sprite", _sprite);
}

void Beam::Draw(Batch& batch, const Placement& placement) {
    const Sprite* sprite = placement.pose->sprite ? placement.pose->sprite : _sprite.get();
    if (!sprite || !_anchor) return;
    const Vec2 from = placement.worldToScreen.Point(*_anchor);
    const Vec2 span = placement.toScreen.origin - from;
    const Vec2 across = Vec2{-span.y, span.x}.Normalized() * placement.toScreen.yAxis.Length();
    // The strip's origin lies at the sprite's pivot: with `pivot.x` 0.5 it is halfway along the
    // span, with 0 at the anchor.
    batch.Add(*sprite, {span / sprite->size.x, across, from + span * sprite->pivot.x}, placement.tint, blend);
}

} // namespace Tolva::Platform
