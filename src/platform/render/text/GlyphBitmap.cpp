#include "platform/render/text/GlyphBitmap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "platform/core/Maths.h"

namespace Tolva::Platform {
namespace {

constexpr int Full = 255;

bool IsInterior(const GlyphBitmap& glyph, int x, int y) {
    return std::min({glyph.At(x, y), glyph.At(x - 1, y), glyph.At(x + 1, y), glyph.At(x, y - 1),
                     glyph.At(x, y + 1)}) == Full;
}

/// Stamping works on this many pixels at once, which the compiler makes into a few vector instructions.
constexpr int Lanes = 8;
using Depths = std::array<std::int16_t, Lanes>;

/// How far inside the rim of a round brush each of its pixels lies, in coverage steps. Its rows are padded
/// to `blocks` times the lanes.
std::vector<Depths> MakeBrush(float radius, int margin, int blocks) {
    std::vector<Depths> brush;
    for (int y = -margin; y <= margin; ++y) {
        for (int x = -margin; x < blocks * Lanes - margin; x += Lanes) {
            Depths& depths = brush.emplace_back();
            for (int lane = 0; lane < Lanes; ++lane) {
                const float depth = radius - ToVec2({x + lane, y}).Length();
                depths[lane] = static_cast<std::int16_t>(std::clamp(depth, -1.0F, 1.0F) * Full);
            }
        }
    }
    return brush;
}

void Stamp(std::int16_t* pixels, const Depths& depths, std::int16_t ink) {
    Depths stamped;
    for (int lane = 0; lane < Lanes; ++lane) {
        stamped[lane] = std::max(pixels[lane], static_cast<std::int16_t>(depths[lane] + ink));
    }
    std::ranges::copy(stamped, pixels);
}

} // namespace

GlyphBitmap GlyphBitmap::Grown(float radius) const {
    const int margin = static_cast<int>(std::ceil(radius));
    GlyphBitmap grown{width + 2 * margin, height + 2 * margin, left - margin, top + margin, {}};
    const int side = 2 * margin + 1;
    const int blocks = (side + Lanes - 1) / Lanes;
    const std::vector<Depths> brush = MakeBrush(radius, margin, blocks);

    // Stamp the brush along the edge. A partly covered pixel reaches less far, which keeps the rim smooth.
    // The brush's padding may reach into the next row, where it changes nothing.
    const size_t pixelCount = static_cast<size_t>(grown.width) * grown.height;
    std::vector<std::int16_t> canvas(pixelCount + Lanes);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t ink = At(x, y);
            if (ink == 0) continue;
            if (IsInterior(*this, x, y)) {
                canvas[(y + margin) * grown.width + x + margin] = Full;
                continue;
            }
            for (int row = 0; row < side; ++row) {
                for (int block = 0; block < blocks; ++block) {
                    Stamp(&canvas[(y + row) * grown.width + x + block * Lanes], brush[row * blocks + block],
                          ink);
                }
            }
        }
    }
    grown.coverage.resize(pixelCount);
    std::ranges::transform(
        std::span(canvas).first(pixelCount), grown.coverage.begin(),
        [](std::int16_t pixel) { return static_cast<std::uint8_t>(std::min<int>(pixel, Full)); });
    return grown;
}

} // namespace Tolva::Platform
