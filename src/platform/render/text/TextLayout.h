#pragma once

#include <string_view>
#include <vector>

namespace Tolva::Platform {

/// What laying text out needs to know of a font, in ems.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    virtual float Advance(char32_t character) const = 0;
    virtual float Kerning(char32_t left, char32_t right) const = 0;
};

/// A text broken into lines inside a box. Lengths are in the box's units, from its bottom left, y up.
struct TextLayout {
    struct Options {
        float boxWidth = 0;
        float boxHeight = 0;
        float size = 0;
        /// The text shrinks as far as this to fit the box.
        float minSize = 0;
        /// From one baseline to the next, in ems.
        float lineSpacing = 1.2f;
        bool wrap = true;
        /// Makes wrapped lines about equally long.
        bool balance = false;
        /// 0 is left, 1 is right.
        float alignX = 0.5f;
        /// 0 is bottom, 1 is top.
        float alignY = 0.5f;

        bool operator==(const Options&) const = default;
    };

    struct Glyph {
        char32_t character;
        /// The pen, on the baseline.
        float x;
        float y;
    };

    /// Spaces are left out.
    std::vector<Glyph> glyphs;
    /// The size after shrinking.
    float size = 0;
    int lineCount = 0;
    /// Where the pen stands after the last character.
    float endX = 0;
    float endY = 0;

    /// Lines break at "\n", after spaces and hyphens, and between Japanese characters except where
    /// punctuation forbids it. A word is cut only when it is too long even at the smallest size.
    static TextLayout Make(std::string_view utf8, const FontMetrics& font, const Options& options);
};

} // namespace Tolva::Platform
