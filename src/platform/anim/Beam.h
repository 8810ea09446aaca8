#pragma once

#include <memory>
#include <optional>

#include "platform/render/Graphic.h"

namespace Tolva::Platform {

/// A sprite stretched along its width from an anchor in the world to wherever its object has moved since.
class Beam : public Graphic {
public:
    /// Anchors every beam on or below `object` where it stands now. Deactivation drops the anchor.
    static void AnchorAll(SceneObject& object);

    void Draw(Batch& batch, const Placement& placement) override;

protected:
    void Load(const Fields& fields) override;
    void OnDisable() override { _anchor.reset(); }

private:
    std::shared_ptr<Sprite> _sprite;
    std::optional<Vec2> _anchor;
};

} // namespace Tolva::Platform
