#pragma once

#include <optional>

#include "platform/core/Maths.h"
#include "platform/render/DrawContext.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Component.h"

namespace Tolva::Platform {

/// A layer of UI that covers the screen: its graphics are drawn in tree order and its controls take touches.
class Canvas : public Component {
public:
    /// Among canvases of the same depth the higher lies on top.
    int sortingOrder = 0;
    /// Its place among the cameras. Without a depth or a camera it lies over all of them.
    std::optional<float> depth;
    /// When set, the canvas lies just over what this camera draws.
    Ref<Camera> camera;

    /// Scales the canvas so that the screen is as wide (`match` 0) or as high (1) as `referenceResolution`.
    /// Until then it spans the reference view, so that its units are the world's.
    void ScaleWithScreen(Vec2 referenceResolution, float match);
    /// The screen's size in the canvas's units.
    Vec2 Size() const;

    DrawOrder Order() const;
    void OnDraw(DrawContext& context) override;

protected:
    void Load(const Fields& fields) override;

private:
    float _scale = 1;
};

} // namespace Tolva::Platform
