#pragma once

#include "platform/core/Maths.h"

namespace Tolva::Platform {

class Sprite;

enum class Blend { Normal, Additive };

/// Collects the quads of a frame into as few draw calls as their order allows.
class Batch {
public:
    /// Adds `sprite` at its own size, with its pivot at the origin of `toScreen`.
    void Add(const Sprite& sprite, const Affine& toScreen, Color color, Blend blend);
};

} // namespace Tolva::Platform
