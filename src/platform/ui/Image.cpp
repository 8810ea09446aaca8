/*
 * Chooses between a sprite, fitted to the rectangle or at its own size, and a plain fill; with
 * neither sprite nor rectangle it draws nothing.
 */
#include "platform/ui/Image.h"

#include "platform/scene/Fields.h"
#include "platform/ui/RectTransform.h"

namespace Tolva::Platform {
namespace {

Rect Fitted(Vec2 spriteSize, const RectTransform& rect, Image::Fit fit) {
    if (fit == Image::Fit::Stretch) return rect.Area();
    // A 50 by 50 sprite in a 200 by 100 rectangle gives 2 and 4: Contain makes it 100 by 100,
    // Cover 200 by 200. The braces matter, as minmax of two plain arguments would return
    // references to temporaries.
    const auto [least, most] = std::minmax({rect.Size().x / spriteSize.x, rect.Size().y / spriteSize.y});
    const Vec2 size = spriteSize * (fit == Image::Fit::Contain ? least : most);
    return {-size * rect.Pivot(), size - size * rect.Pivot()};
}

} // namespace

void Image::Load(const Fields& fields) {
    Graphic::Load(fields);
    fields.Read("sprite", sprite);
    fields.Read("borderScale", borderScale);
    fields.Read("blocksTouches", blocksTouches);
    if (bool keepAspect = false; fields.Read("keepAspect", keepAspect) && keepAspect) fit = Fit::Contain;
    // Read last, so it wins when a template sets both.
    if (bool cover = false; fields.Read("cover", cover) && cover) fit = Fit::Cover;
    if (blocksTouches) RectTransform::Require(Object(), fields);
}

void Image::Draw(Batch& batch, const Placement& placement) {
    const auto* rect = Object().GetComponent<RectTransform>();
    // A sprite set by the pose replaces the image's own for this draw.
    const Sprite* shown = placement.pose->sprite ? placement.pose->sprite : sprite.get();
    if (shown) {
        const Rect area = rect ? Fitted(shown->size, *rect, fit) : shown->Around(shown->size);
        DrawSprite(batch, placement, *shown, area, borderScale);
    } else if (rect) {
        batch.AddFill(rect->Area(), placement.toScreen, placement.tint, blend);
    }
}

} // namespace Tolva::Platform
