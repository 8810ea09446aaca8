#pragma once

#include <optional>
#include <string_view>

namespace Tolva::Platform {

enum class Ease {
    Linear,
    Step,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    OutCirc,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
};

/// Maps a progress from 0 to 1; exactly 0 and 1 at the ends.
float Eased(Ease ease, float t);

std::optional<Ease> EaseByName(std::string_view name);

} // namespace Tolva::Platform
