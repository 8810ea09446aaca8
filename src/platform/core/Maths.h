/*
 * Supplies vectors, colours, rectangles and 2D transforms as plain values that are passed by copy.
 * Angles are in degrees at the interface and become radians only for the trigonometric calls.
 * `Affine` builds on `Vec2`: `From` makes a transform from position, angle and scale, `operator*`
 * nests one in another, and `Inverse` leads back from the outer space to the inner one.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tolva::Platform {

inline constexpr float DegreesToRadians = std::numbers::pi_v<float> / 180;
inline constexpr float RadiansToDegrees = 180 / std::numbers::pi_v<float>;

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0F, 1.0F);
}

/// Not clamped: easings overshoot.
template <class T>
constexpr T Lerp(T from, T to, float t) {
    // A `t` outside 0 to 1 extrapolates: from 10 to 20, 1.5 gives 25 and -0.5 gives 5.
    return from + (to - from) * t;
}

struct Vec2Int {
    int x = 0;
    int y = 0;

    constexpr Vec2Int operator+(Vec2Int other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2Int operator-(Vec2Int other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2Int operator-() const { return {-x, -y}; }
    constexpr Vec2Int operator*(int factor) const { return {x * factor, y * factor}; }
    constexpr bool operator==(const Vec2Int&) const = default;
};

/// x grows to the right, y upwards.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    // Multiplies component by component, as for a scale; this is not a dot product.
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }

    /// The zero vector stays zero.
    Vec2 Normalized() const {
        const float length = Length();
        // Testing the length first avoids a division by zero. For example, (3, 4) has length 5 and
        // becomes (0.6, 0.8).
        return length > 0 ? *this / length : Vec2{};
    }

    /// Counter-clockwise from the x axis.
    float Degrees() const { return std::atan2(y, x) * RadiansToDegrees; }

    // Gives a vector of length 1, up to rounding: 0 degrees is (1, 0) and 90 degrees is about (0,
    // 1).
    static Vec2 FromDegrees(float degrees) {
        return {std::cos(degrees * DegreesToRadians), std::sin(degrees * DegreesToRadians)};
    }
};

constexpr Vec2 ToVec2(Vec2Int value) {
    return {static_cast<float>(value.x), static_cast<float>(value.y)};
}

/// A point with a drawing depth: a smaller z is nearer the viewer.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr bool operator==(const Vec3&) const = default;

    constexpr Vec2 XY() const { return {x, y}; }
};

constexpr Vec3 WithZ(Vec2 point, float z) {
    return {point.x, point.y, z};
}

/// Straight (not premultiplied) channels, 0 to 1. Opaque white by default.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // The arithmetic covers alpha too and clamps nothing, so the sum of two opaque colours has an
    // alpha of 2.
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr bool operator==(const Color&) const = default;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

struct Rect {
    Vec2 min;
    Vec2 max;

    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Centre() const { return (min + max) / 2; }
    // All four edges count as inside, so two rectangles that share an edge both contain its
    // points. If `min` exceeds `max` on either axis, no point is inside.
    constexpr bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
};

/// A 2D transform: the images of the two axes and of the origin.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 turn = degrees == 0 ? Vec2{1, 0} : Vec2::FromDegrees(degrees);
        // The y axis is the x axis turned a quarter counter-clockwise. With 90 degrees and scale
        // (2, 3), `turn` is about (0, 1), which gives the axes (0, 2) and (-3, 0).
        return {turn * scale.x, Vec2{-turn.y, turn.x} * scale.y, position};
    }

    // Leaves out the origin, so offsets and axes are scaled and turned but not moved; `Point` adds
    // the move.
    constexpr Vec2 Direction(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    constexpr Vec2 Point(Vec2 point) const { return origin + Direction(point); }

    /// `inner` first, then this.
    constexpr Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
    }

    /// A collapsed transform has no inverse; it gives one that maps everything to the origin.
    constexpr Affine Inverse() const {
        const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        if (determinant == 0) return {{}, {}, {}};
        // With axes (2, 0) and (0, 4) and origin (6, 8) the determinant is 8, and the inverse axes
        // are (0.5, 0) and (0, 0.25).
        Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
        // Needs the finished inverse axes. In the same example the origin becomes (-3, -2), so
        // that the point (6, 8) maps back to (0, 0).
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }
};

} // namespace Tolva::Platform
