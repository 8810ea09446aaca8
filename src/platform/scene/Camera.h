#pragma once

#include <optional>

#include "platform/core/Maths.h"
#include "platform/scene/SceneObject.h"

namespace Tolva::Platform {

/// The world units that the screen spans unless a camera says otherwise: the smallest area of the
/// screen's shape that holds 720 by 1280. Canvases cover exactly this area.
Vec2 ReferenceViewSize();

/// An orthographic view of one layer, centred on its object.
class Camera : public Component {
public:
    /// Cameras and canvases are drawn in rising order of depth.
    float depth = 0;
    Layer shownLayer = Layer::Default;
    /// Half the height of the view in world units; that of the reference view when empty.
    std::optional<float> orthographicSize;

    /// To pixels of `Device::screenSize`, from the bottom left.
    Affine WorldToScreen() const;
    Vec2 ScreenToWorld(Vec2 screenPoint) const { return WorldToScreen().Inverse().Point(screenPoint); }

    void OnDraw(DrawContext& context) override;

protected:
    void Load(const Fields& fields) override;
};

} // namespace Tolva::Platform
