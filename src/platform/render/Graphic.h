#pragma once

#include "platform/core/Maths.h"
#include "platform/render/Batch.h"
#include "platform/scene/Component.h"
#include "platform/scene/Pose.h"

namespace Tolva::Platform {

/// Where and how a graphic is drawn this frame, with the poses of its object and of the ancestors applied.
struct Placement {
    Affine toScreen;
    Affine worldToScreen;
    Color tint;                 ///< inherited tints and opacities times the graphic's own colour
    const Pose* pose = nullptr; ///< of the graphic's object; never null
    Color inheritedTint;        ///< `tint` without the graphic's own colour
};

/// A component that shows something: below a canvas in hierarchy order, elsewhere by summed depth.
class Graphic : public Component {
public:
    Color color;
    Blend blend = Blend::Normal;

    /// Called by the renderer, back to front.
    virtual void Draw(Batch& batch, const Placement& placement) = 0;

    void OnDraw(DrawContext& context) override;

protected:
    /// Reads "color" and "additive".
    void Load(const Fields& fields) override;

    /// Stretches `sprite` over `area`, with the glow of the pose on top.
    void DrawSprite(Batch& batch, const Placement& placement, const Sprite& sprite, const Rect& area,
                    float borderScale = 1) const;
};

} // namespace Tolva::Platform
