#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/core/Maths.h"
#include "platform/render/Display.h"

namespace Tolva::Platform {

class Batch;
class Font;
struct GlyphBitmap;

/// One texture with the glyphs drawn lately, each at the size it has on the screen. When it is full it draws
/// the batch and starts afresh.
class GlyphCache {
public:
    struct Entry {
        Rect area; ///< pixels from the pen, y up
        Rect uv;
    };

    GlyphCache(Display& display, Batch& batch) : _display(display), _batch(batch) {}

    /// The glyph in white, grown by `outline` pixels. Add it to the batch before asking for another.
    Entry Glyph(const Font& font, char32_t character, int pixelsPerEm, float outline);
    /// A white spot for plain rectangles, which thus share the draw calls of text.
    Rect WhiteUv() const;
    const Texture& Page();

    /// Chooses a texture that is roomy enough for a picture of that size. Called between frames.
    void FitDisplay(Vec2Int pixelSize);

private:
    Entry Store(const GlyphBitmap& bitmap);
    void Reset();

    Display& _display;
    Batch& _batch;
    std::unique_ptr<Texture> _page;
    int _side = 0;
    std::unordered_map<std::uint64_t, Entry> _entries;
    /// Glyphs are laid in rows; this is where the next one goes.
    Vec2Int _next;
    int _rowHeight = 0;
};

} // namespace Tolva::Platform
