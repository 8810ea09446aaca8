/*
 * Packs glyph bitmaps into one square texture and remembers where each lies. Glyph looks an entry
 * up by a packed key and otherwise rasterises and stores it; Store fills the texture row by row,
 * and calls Reset when there is no room below. FitDisplay must come first, as it sets the side
 * that positions and coordinates depend on.
 */
#include "platform/render/text/GlyphCache.h"

#include <vector>

#include "platform/render/Batch.h"
#include "platform/render/Font.h"

namespace Tolva::Platform {
namespace {

constexpr int SmallSide = 1024;
constexpr int LargeSide = 2048;
/// Displays higher than this have glyphs large enough to need the large texture.
constexpr int LargeDisplayHeight = 1600;
/// Transparent pixels around each glyph, which filtering fades into.
constexpr int Margin = 1;
constexpr int WhiteSpotSide = 4;
/// Outlines are told apart to this fraction of a pixel.
constexpr float OutlineStep = 0.25F;
constexpr int MaxOutlineSteps = 255;

} // namespace

GlyphCache::Entry GlyphCache::Glyph(const Font& font, char32_t character, int pixelsPerEm, float outline) {
    // An outline of 0.6 pixels becomes 2 steps, or 0.5 pixels. The cap keeps the steps within 8
    // bits of the key.
    const int outlineSteps =
        std::clamp(static_cast<int>(std::lround(outline / OutlineStep)), 0, MaxOutlineSteps);
    // The font is in bits 48 to 63 and the size in 32 to 47, so the size must stay below 65536.
    // Code points need 21 bits, which leaves 24 to 31 for the outline.
    const std::uint64_t plainKey =
        std::uint64_t{font.Id()} << 48 | static_cast<std::uint64_t>(pixelsPerEm) << 32 | character;
    const std::uint64_t key = plainKey | static_cast<std::uint64_t>(outlineSteps) << 24;
    if (const auto known = _entries.find(key); known != _entries.end()) return known->second;

    if (!_page) Reset();
    const GlyphBitmap bitmap = font.Rasterise(character, pixelsPerEm);
    // An outline is always followed by its letter, so one rasterising serves both.
    if (!_entries.contains(plainKey)) _entries.emplace(plainKey, Store(bitmap));
    if (outlineSteps > 0)
        _entries.emplace(key, Store(bitmap.Grown(static_cast<float>(outlineSteps) * OutlineStep)));
    return _entries.at(key);
}

Rect GlyphCache::WhiteUv() const {
    // 1 + 4 / 2 puts this 3 texels in, the centre of the spot at the page's origin. All corners
    // share that point, so no edge is ever sampled.
    const float middle = (Margin + WhiteSpotSide / 2.0F) / static_cast<float>(_side);
    return {{middle, middle}, {middle, middle}};
}

const Texture& GlyphCache::Page() {
    if (!_page) Reset();
    return *_page;
}

void GlyphCache::FitDisplay(Vec2Int pixelSize) {
    const int side = pixelSize.y > LargeDisplayHeight ? LargeSide : SmallSide;
    // Entries hold coordinates divided by the old side, so they go with the page; the next use
    // makes a new one.
    if (std::exchange(_side, side) == side) return;
    _page.reset();
    _entries.clear();
}

GlyphCache::Entry GlyphCache::Store(const GlyphBitmap& bitmap) {
    const Vec2Int size{bitmap.width + 2 * Margin, bitmap.height + 2 * Margin};
    // Too large a glyph gets an empty entry. The limit also ensures that any other fits beside the
    // white spot after a reset.
    if (std::max(size.x, size.y) > _side / 2) return {};
    if (_next.x + size.x > _side) _next = {0, _next.y + std::exchange(_rowHeight, 0)};
    if (_next.y + size.y > _side) {
        // Quads waiting in the batch refer to texels that are about to be overwritten, so they are
        // drawn first.
        _batch.Flush();
        Reset();
    }

    std::vector<std::uint8_t> pixels(static_cast<size_t>(size.x) * size.y * Texture::BytesPerPixel);
    auto ink = bitmap.coverage.begin();
    for (int y = Margin; y < size.y - Margin; ++y) {
        std::uint8_t* pixel = &pixels[(static_cast<size_t>(y) * size.x + Margin) * Texture::BytesPerPixel];
        // The same coverage in every channel is premultiplied white.
        for (int x = 0; x < bitmap.width; ++x) pixel = std::fill_n(pixel, Texture::BytesPerPixel, *ink++);
    }
    _page->Write({_next.x, _next.y, size.x, size.y}, pixels);

    const Vec2 topLeft = ToVec2({bitmap.left - Margin, bitmap.top + Margin});
    const Vec2 extent = ToVec2(size);
    const auto side = static_cast<float>(_side);
    // `area` runs upwards but texture rows run downwards, so the lower corner takes the larger v.
    const Entry entry{
        {topLeft - Vec2{0, extent.y}, topLeft + Vec2{extent.x, 0}},
        {(ToVec2(_next) + Vec2{0, extent.y}) / side, (ToVec2(_next) + Vec2{extent.x, 0}) / side}};
    _next.x += size.x;
    _rowHeight = std::max(_rowHeight, size.y);
    return entry;
}

void GlyphCache::Reset() {
    if (!_page) _page = _display.CreateTexture({_side, _side}, TextureUse::Glyphs);
    _entries.clear();
    _next = {};
    _rowHeight = 0;
    constexpr std::uint8_t White = 255;
    // Stored before any glyph, so that it lies where WhiteUv looks.
    Store({WhiteSpotSide, WhiteSpotSide, 0, 0, std::vector(size_t{WhiteSpotSide} * WhiteSpotSide, White)});
}

} // namespace Tolva::Platform
