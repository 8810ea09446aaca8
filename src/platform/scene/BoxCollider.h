#pragma once

#include "platform/core/Maths.h"
#include "platform/scene/Component.h"

namespace Tolva::Platform {

/// A box around its object's origin that a touch can pick.
class BoxCollider : public Component {
public:
    /// The live collider under a world point; where several overlap, the one whose centre is nearest.
    static BoxCollider* At(Vec2 worldPoint);

    Vec2 size{1, 1}; ///< local units

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Tolva::Platform
