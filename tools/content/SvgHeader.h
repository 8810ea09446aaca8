#pragma once

#include <array>
#include <string_view>

namespace Tolva::Content {

/// What the root element of a sprite's SVG says about the sprite.
struct SvgHeader {
    /// In display units.
    float width = 0;
    float height = 0;
    /// `data-scale`: pixels for each unit.
    float scale = 2;
    /// `data-pivot`: 0 to 1 from the bottom left.
    std::array<float, 2> pivot{0.5f, 0.5f};
    /// `data-slice`: the nine-slice borders in units: left, top, right, bottom.
    std::array<float, 4> slice{};

    /// Throws when the size is missing, an attribute is malformed or the picture uses what cannot be drawn.
    static SvgHeader Parse(std::string_view svg);

    int PixelWidth() const;
    int PixelHeight() const;
};

} // namespace Tolva::Content
