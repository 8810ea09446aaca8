/*
 * Turns a progress into an eased value through a table of named shapes indexed by `Ease`. The In
 * functions are the base curves, and the Out and InOut templates derive the others from them by
 * mirroring. Eased answers both ends itself, so a shape need not hit 0 and 1 exactly: InExpo gives
 * about 0.001 at 0.
 */
#include "platform/anim/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Tolva::Platform {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

float InQuad(float t) {
    return t * t;
}
float InCubic(float t) {
    return t * t * t;
}
float InSine(float t) {
    return 1 - std::cos(t * Pi / 2);
}
float InExpo(float t) {
    return std::exp2(10 * (t - 1));
}
float InCirc(float t) {
    return 1 - std::sqrt(1 - t * t);
}

float InBack(float t) {
    constexpr float Overshoot = 1.70158F; // pulls back by a tenth
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

// Swings around 1 with a shrinking swing: at 0.15 the cosine is -1 and the result about 1.35.
float OutElastic(float t) {
    return 1 - std::exp2(-10 * t) * std::cos(t * Pi * 20 / 3);
}

/// A fall and three bounces, each a quarter as high as the one before.
float OutBounce(float t) {
    // In these units the fall ends at 1 and the bounces at 2, 2.5 and 2.75, where neighbouring
    // parabolas all meet at height 1.
    const float x = t * 2.75F;
    if (x < 1) return x * x;
    if (x < 2) return InQuad(x - 1.5F) + 0.75F;
    if (x < 2.5F) return InQuad(x - 2.25F) + 0.9375F;
    return InQuad(x - 2.625F) + 0.984375F;
}

// Runs the curve backwards from the end: Out<InQuad> at 0.25 is 1 - 0.75 * 0.75 = 0.4375.
template <float (*In)(float)>
float Out(float t) {
    return 1 - In(1 - t);
}

template <float (*In)(float)>
float InOut(float t) {
    return t < 0.5F ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

struct Shape {
    std::string_view name;
    float (*at)(float t);
};

/// In the order of `Ease`.
constexpr auto Shapes = std::to_array<Shape>({
    {"Linear", [](float t) { return t; }},
    {"Step", [](float) { return 0.0F; }},
    {"InQuad", InQuad},
    {"OutQuad", Out<InQuad>},
    {"InOutQuad", InOut<InQuad>},
    {"InCubic", InCubic},
    {"OutCubic", Out<InCubic>},
    {"InSine", InSine},
    {"OutSine", Out<InSine>},
    {"InOutSine", InOut<InSine>},
    {"InExpo", InExpo},
    {"OutExpo", Out<InExpo>},
    {"OutCirc", Out<InCirc>},
    {"InBack", InBack},
    {"OutBack", Out<InBack>},
    {"OutElastic", OutElastic},
    {"OutBounce", OutBounce},
});
// Catches a missing entry but not two swapped ones; OutBounce has to stay the last enumerator.
static_assert(Shapes.size() == static_cast<std::size_t>(Ease::OutBounce) + 1);

} // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return Shapes[static_cast<std::size_t>(ease)].at(t);
}

std::optional<Ease> EaseByName(std::string_view name) {
    for (std::size_t i = 0; i < Shapes.size(); ++i) {
        if (Shapes[i].name == name) return static_cast<Ease>(i);
    }
    return std::nullopt;
}

} // namespace Tolva::Platform
