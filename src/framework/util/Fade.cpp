/*
 * A coroutine that turns the game time of each frame into an alpha value for a callback.
 */
#include "framework/util/Fade.h"

#include "platform/core/Runtime.h"

namespace Tolva {

Routine Fade(float duration, bool inverse, std::function<void(float)> setAlpha) {
    float progress = 0;
    while (progress < 1) {
        co_yield EndOfFrame{};
        // A duration of zero or less goes straight to 1, so setAlpha still gets the end value
        // once.
        progress =
            duration > 0 ? Platform::Clamp01(progress + Platform::TheClock().DeltaTime() / duration) : 1;
        setAlpha(inverse ? 1 - progress : progress);
    }
}

} // namespace Tolva
