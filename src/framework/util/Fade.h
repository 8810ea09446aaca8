#pragma once

#include <functional>

#include "framework/Prelude.h"

namespace Tolva {

/// Hands `setAlpha` a value at the end of each frame that rises to 1 over `duration` seconds of game time,
/// or falls to 0 when `inverse`.
Routine Fade(float duration, bool inverse, std::function<void(float)> setAlpha);

} // namespace Tolva
