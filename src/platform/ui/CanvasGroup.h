#pragma once

#include "platform/scene/Component.h"

namespace Tolva::Platform {

/// Fades its object with everything below it, and switches their input.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    /// When off, the controls still stop touches but do not act on them.
    bool interactable = true;
    /// When off, touches pass through.
    bool blocksTouches = true;

    void OnDraw(DrawContext& context) override;

protected:
    void Load(const Fields& fields) override;
};

} // namespace Tolva::Platform
