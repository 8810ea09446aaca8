#pragma once

#include <optional>

#include "platform/core/Maths.h"

namespace Tolva::Platform {

class Sprite;

/// What clips add to an object for one drawing. Only the renderer reads it, so the game runs the same
/// whether it is drawn or not.
struct Pose {
    Vec2 offset;                     ///< added to the local position
    float rotation = 0;              ///< degrees, added
    Vec2 scale{1, 1};                ///< multiplied
    Vec2 size;                       ///< added to the size of a stretched `Sprite`
    Color tint;                      ///< multiplied; children inherit it
    float glow = 0;                  ///< 0 to 1: the object's picture is added over itself that strongly
    const Sprite* sprite = nullptr;  ///< shown in place of the graphic's own
    std::optional<bool> visible;     ///< overrides `SceneObject::hidden`
    std::optional<float> emitterAge; ///< seconds since the clip started the object's particles
};

} // namespace Tolva::Platform
