#pragma once

#include <cstdint>
#include <vector>

namespace Tolva::Platform {

/// The ink of one glyph at one size.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    /// Pixels from the pen to the bitmap's left edge.
    int left = 0;
    /// Pixels from the baseline up to the bitmap's top edge.
    int top = 0;
    /// 0 to 255 for each pixel, top row first.
    std::vector<std::uint8_t> coverage;

    /// 0 outside the bitmap.
    std::uint8_t At(int x, int y) const {
        const bool inside = x >= 0 && y >= 0 && x < width && y < height;
        return inside ? coverage[static_cast<size_t>(y) * width + x] : 0;
    }

    /// The glyph grown by `radius` pixels all round, with round corners: what lies beneath outlined text.
    GlyphBitmap Grown(float radius) const;
};

} // namespace Tolva::Platform
