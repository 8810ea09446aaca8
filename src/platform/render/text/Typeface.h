#pragma once

#include <filesystem>
#include <memory>

#include "platform/render/text/GlyphBitmap.h"

namespace Tolva::Platform {

/// One font file. Lengths are in ems, so they hold at every size.
class Typeface {
public:
    /// Defined by the back end. Empty, with an error logged, when the file cannot be read.
    static std::unique_ptr<Typeface> Open(const std::filesystem::path& file);

    virtual ~Typeface() = default;

    /// False also for a character that the file maps to a blank glyph, spaces aside.
    virtual bool Has(char32_t character) = 0;
    virtual float Advance(char32_t character) = 0;
    /// What to add to the advance of `left` when `right` follows it.
    virtual float Kerning(char32_t left, char32_t right) = 0;
    virtual GlyphBitmap Rasterise(char32_t character, int pixelsPerEm) = 0;
};

} // namespace Tolva::Platform
