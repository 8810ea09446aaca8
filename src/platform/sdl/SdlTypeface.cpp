/*
 * Measures and draws the glyphs of a font file with SDL_ttf. The file is held in memory and opened
 * twice: one font stays at a large size for measuring, while the other changes size for drawing.
 * Measures come back as shares of the font size, and bitmaps as one byte of coverage per pixel.
 * `Typeface::Open` hands out a typeface only when both fonts have opened, which the other methods
 * rely on.
 */
#include <SDL_ttf.h>
#include <utf8cpp/utf8.h>

#include <algorithm>
#include <array>
#include <string>

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/render/text/Typeface.h"
#include "platform/sdl/SdlHandle.h"

namespace Tolva::Platform {
namespace {

/// The library reports whole pixels, so measuring is done at a size where those are fine enough.
constexpr int MeasuringSize = 1000;
// Blended glyphs come as 32-bit ARGB, with alpha in the top byte.
constexpr int AlphaShift = 24;

using FontHandle = SdlHandle<TTF_Font, TTF_CloseFont>;

/// The library counts its users and shuts down with the last.
struct FontLibrary {
    FontLibrary() { TTF_Init(); }
    ~FontLibrary() { TTF_Quit(); }
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
};

// The zeros stand when the library cannot measure the character.
struct Metrics {
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    int advance = 0;

    Metrics(TTF_Font* font, char32_t character) {
        TTF_GlyphMetrics32(font, character, &minX, &maxX, &minY, &maxY, &advance);
    }
};

class SdlTypeface final : public Typeface {
public:
    explicit SdlTypeface(const std::filesystem::path& file)
        : _bytes(ReadFile(file).value_or("")), _measuring(OpenFont()), _drawing(OpenFont()) {
        if (IsOpen()) TTF_SetFontHinting(_drawing.get(), TTF_HINTING_LIGHT);
    }

    bool IsOpen() const { return _measuring && _drawing; }

    bool Has(char32_t character) override {
        if (!TTF_GlyphIsProvided32(_measuring.get(), character)) return false;
        const Metrics metrics(_measuring.get(), character);
        const bool isSpace = character == U' ' || character == U'\u00A0' || character == U'\u3000';
        // Some fonts list characters that they have no shape for. An empty box therefore counts as
        // missing, except for the spaces, which are meant to be empty.
        return isSpace || (metrics.maxX > metrics.minX && metrics.maxY > metrics.minY);
    }

    float Advance(char32_t character) override {
        // An advance of 556 at size 1000 gives 0.556, to be multiplied by the size of the text.
        return static_cast<float>(Metrics(_measuring.get(), character).advance) / MeasuringSize;
    }

    float Kerning(char32_t left, char32_t right) override {
        // The library's own query misses OpenType kerning, which its shaper does apply.
        std::string pair;
        utf8::append(left, std::back_inserter(pair));
        utf8::append(right, std::back_inserter(pair));
        // What kerning adds to the pair's width: 1250 with it and 1300 without give -0.05.
        return static_cast<float>(Width(pair, true) - Width(pair, false)) / MeasuringSize;
    }

    GlyphBitmap Rasterise(char32_t character, int pixelsPerEm) override {
        TTF_Font* font = _drawing.get();
        // The size is set only when it changes, since that makes the library drop its cached
        // glyphs.
        if (std::exchange(_drawingSize, pixelsPerEm) != pixelsPerEm) TTF_SetFontSize(font, pixelsPerEm);
        const SurfaceHandle line(TTF_RenderGlyph32_Blended(font, character, SDL_Color{255, 255, 255, 255}));
        if (!line) return {};

        // The surface is a whole line high, and is widened or heightened for a glyph that juts out of it.
        const Metrics metrics(font, character);
        // A glyph that reaches 3 pixels left of the pen has `minX` -3, and the pen then stands at
        // column 3.
        const int penX = std::max(0, -metrics.minX);
        const int baseline = std::max(TTF_FontAscent(font), metrics.maxY);
        // Cuts the line down to the glyph, with a row to spare on both sides. With a baseline at
        // 30, `maxY` 22 and `minY` -6, rows 7 to 36 are kept.
        const int firstRow = std::max(0, baseline - metrics.maxY - 1);
        // The clamp keeps the rows inside the surface, and its upper bound is never below
        // `firstRow`.
        const int endRow = std::clamp(baseline - metrics.minY + 1, firstRow, std::max(firstRow, line->h));

        GlyphBitmap glyph{line->w, endRow - firstRow, -penX, baseline - firstRow, {}};
        glyph.coverage.resize(static_cast<size_t>(glyph.width) * glyph.height);
        auto ink = glyph.coverage.begin();
        for (int y = firstRow; y < endRow; ++y) {
            // Rows may be padded, so the step comes from the pitch and not from the width.
            const auto* row = static_cast<const Uint32*>(line->pixels) + y * (line->pitch / sizeof(Uint32));
            ink = std::transform(row, row + line->w, ink,
                                 [](Uint32 pixel) { return static_cast<Uint8>(pixel >> AlphaShift); });
        }
        return glyph;
    }

private:
    TTF_Font* OpenFont() const {
        constexpr int ClosesSource = 1;
        // The source reads `_bytes` in place, so they must stay unchanged while a font is open.
        return TTF_OpenFontRW(SDL_RWFromConstMem(_bytes.data(), static_cast<int>(_bytes.size())),
                              ClosesSource, MeasuringSize);
    }

    int Width(const std::string& text, bool kerned) {
        // Switched at every call, as the font remembers the last setting.
        TTF_SetFontKerning(_measuring.get(), kerned);
        int width = 0;
        TTF_SizeUTF8(_measuring.get(), text.c_str(), &width, nullptr);
        return width;
    }

    // First of the members, so that the fonts are closed before the library shuts down.
    FontLibrary _library;
    /// The whole file: the library would otherwise go to the disk for each new glyph.
    std::string _bytes;
    // Must match the size at which `OpenFont` opens, or the first `Rasterise` could skip setting
    // its own.
    int _drawingSize = MeasuringSize;
    FontHandle _measuring;
    FontHandle _drawing;
};

} // namespace

std::unique_ptr<Typeface> Typeface::Open(const std::filesystem::path& file) {
    auto typeface = std::make_unique<SdlTypeface>(file);
    if (typeface->IsOpen()) return typeface;
    Log::Error("Cannot open the font {0}: {1}", file.string(), TTF_GetError());
    return nullptr;
}

} // namespace Tolva::Platform
