#pragma once

#include <algorithm>

#include "platform/core/Maths.h"

namespace Tolva::Platform {

constexpr Vec2 Min(Vec2 a, Vec2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}

constexpr Vec2 Max(Vec2 a, Vec2 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

/// Rectangles that only touch do not overlap.
constexpr bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

constexpr Rect Union(const Rect& a, const Rect& b) {
    return {Min(a.min, b.min), Max(a.max, b.max)};
}

/// Of size zero when they do not overlap.
constexpr Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = Max(a.min, b.min);
    return {min, Max(min, Min(a.max, b.max))};
}

/// The upright rectangle around the image of `area`.
constexpr Rect BoundsOf(const Rect& area, const Affine& transform) {
    const Vec2 corner = transform.Point(area.min);
    const Vec2 across = transform.xAxis * area.Size().x;
    const Vec2 up = transform.yAxis * area.Size().y;
    return {corner + Min(across, {}) + Min(up, {}), corner + Max(across, {}) + Max(up, {})};
}

} // namespace Tolva::Platform
