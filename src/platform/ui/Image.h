#pragma once

#include <memory>

#include "platform/render/Graphic.h"
#include "platform/render/Sprite.h"

namespace Tolva::Platform {

/// Fills its object's rectangle with a sprite, in nine slices when the sprite has borders. On an object
/// without a rectangle the sprite has its own size.
class Image : public Graphic {
public:
    enum class Fit {
        Stretch,
        Contain, ///< keeps the sprite's shape, as large as fits inside
        Cover,   ///< keeps the sprite's shape, as small as covers the rectangle; the rest juts out
    };

    /// A plain rectangle shows without one.
    std::shared_ptr<Sprite> sprite;
    Fit fit = Fit::Stretch;
    /// Scales the nine-slice borders.
    float borderScale = 1;
    /// Whether a touch on it stops here instead of reaching what lies beneath.
    bool blocksTouches = false;

    void Draw(Batch& batch, const Placement& placement) override;

protected:
    void Load(const Fields& fields) override;
};

} // namespace Tolva::Platform
