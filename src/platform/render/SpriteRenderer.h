#pragma once

#include <memory>
#include <optional>

#include "platform/render/Graphic.h"
#include "platform/render/Sprite.h"

namespace Tolva::Platform {

/// Shows a sprite with its pivot at the object's origin. Templates call it "Sprite".
class SpriteRenderer : public Graphic {
public:
    /// Nothing shows without one.
    std::shared_ptr<Sprite> sprite;
    /// Display units; the sprite's own size when empty.
    std::optional<Vec2> size;

    void Draw(Batch& batch, const Placement& placement) override;

protected:
    void Load(const Fields& fields) override;
};

} // namespace Tolva::Platform
