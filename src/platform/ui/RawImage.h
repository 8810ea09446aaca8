#pragma once

#include <memory>

#include "platform/render/Graphic.h"
#include "platform/render/Sprite.h"

namespace Tolva::Platform {

/// Fills its object's rectangle with a part of a picture, whatever its shape and borders.
class RawImage : public Graphic {
public:
    /// Nothing shows without one.
    std::shared_ptr<Sprite> texture;
    /// The part shown, 0 to 1 from the picture's bottom left.
    Rect uvRect{{0, 0}, {1, 1}};

    void Draw(Batch& batch, const Placement& placement) override;

protected:
    void Load(const Fields& fields) override;
};

} // namespace Tolva::Platform
