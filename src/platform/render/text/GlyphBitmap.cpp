#include "platform/render/text/GlyphBitmap.h"

#include <algorithm>
#include <cmath>

namespace Tolva::Platform {
namespace {

constexpr int Full = 255;

bool IsInterior(const GlyphBitmap& glyph, int x, int y) {
    return std::min({glyph.At(x, y), glyph.At(x - 1, y), glyph.At(x + 1, y), glyph.At(x, y - 1),
                     glyph.At(x, y + 1)}) == Full;
}

} // namespace

GlyphBitmap GlyphBitmap::Grown(float radius) const {
    const int margin = static_cast<int>(std::ceil(radius));
    GlyphBitmap grown{width + 2 * margin, height + 2 * margin, left - margin, top + margin, {}};
    grown.coverage.resize(static_cast<size_t>(grown.width) * grown.height);

    // How far inside the brush's rim each of its pixels lies, in coverage steps.
    const int side = 2 * margin + 1;
    std::vector<int> brush;
    for (int y = -margin; y <= margin; ++y) {
        for (int x = -margin; x <= margin; ++x) brush.push_back(static_cast<int>((radius - std::hypot(x, y)) * Full));
    }

    // Stamp the brush along the edge. A partly covered pixel reaches less far, which keeps the rim smooth.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int ink = At(x, y);
            if (ink == 0) continue;
            if (IsInterior(*this, x, y)) {
                grown.coverage[(y + margin) * grown.width + x + margin] = Full;
                continue;
            }
            for (int row = 0; row < side; ++row) {
                for (int column = 0; column < side; ++column) {
                    std::uint8_t& pixel = grown.coverage[(y + row) * grown.width + x + column];
                    pixel = static_cast<std::uint8_t>(std::clamp<int>(brush[row * side + column] + ink, pixel, Full));
                }
            }
        }
    }
    return grown;
}

} // namespace Tolva::Platform
