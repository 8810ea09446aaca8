#include "platform/ui/Text.h"

#include "platform/anim/Tween.h"
#include "platform/scene/Fields.h"
#include "platform/ui/RectTransform.h"

namespace Tolva::Platform {
namespace {

/// The share of its size that a text may shrink to.
constexpr float LeastShrink = 0.3F;
/// Larger text is magnified from this size.
constexpr float MaxPixelsPerEm = 256;
/// Glyphs are magnified by up to this much before larger ones are made.
constexpr float MaxMagnification = 1.3F;
constexpr float LeastRasterScale = 0.5F;

constexpr double CaretPeriod = 1;
/// In ems from the pen.
constexpr Rect CaretArea{{0.04F, -0.1F}, {0.12F, 0.82F}};

/// Draws the glyphs of one text, rasterised for the pixels they will cover.
class GlyphPainter {
public:
    GlyphPainter(Batch& batch, const Font& font, const TextLayout& layout, const Placement& placement,
                 Vec2 boxOrigin, Blend blend)
        : _batch(batch), _font(font), _layout(layout), _blend(blend) {
        // The object's own scale counts in powers of two, so that animating it rasterises next to nothing.
        const float screenScale = placement.worldToScreen.yAxis.Length();
        const float ownScale = placement.toScreen.yAxis.Length() / screenScale;
        const float rasterScale =
            std::max(LeastRasterScale, std::exp2(std::ceil(std::log2(ownScale / MaxMagnification))));
        _pixelsPerUnit = std::min(screenScale * rasterScale, MaxPixelsPerEm / layout.size);
        _pixelsPerEm = std::max(1, static_cast<int>(std::lround(layout.size * _pixelsPerUnit)));
        _toScreen = placement.toScreen * Affine::From(boxOrigin, 0, {1 / _pixelsPerUnit, 1 / _pixelsPerUnit});

        // Upright text at rest is put on whole pixels, which is what makes it crisp.
        constexpr float Tolerance = 0.003F;
        _onPixelGrid =
            (_toScreen.xAxis - Vec2{1, 0}).Length() + (_toScreen.yAxis - Vec2{0, 1}).Length() < Tolerance;
        if (_onPixelGrid) _toScreen = {.origin = Rounded(_toScreen.origin)};
    }

    /// `outline` and `drop` are in display units.
    void Paint(Color color, float outline, float drop) const {
        GlyphCache& cache = _batch.Glyphs();
        const Vec2 offset = Snapped({0, -drop});
        for (const TextLayout::Glyph& glyph : _layout.glyphs) {
            const GlyphCache::Entry entry =
                cache.Glyph(_font, glyph.character, _pixelsPerEm, outline * _pixelsPerUnit);
            const Vec2 pen = Snapped({glyph.x, glyph.y}) + offset;
            _batch.AddQuad(cache.Page(), {pen + entry.area.min, pen + entry.area.max}, entry.uv, _toScreen,
                           color, _blend);
        }
    }

private:
    static Vec2 Rounded(Vec2 point) { return {std::round(point.x), std::round(point.y)}; }
    Vec2 Snapped(Vec2 units) const {
        return _onPixelGrid ? Rounded(units * _pixelsPerUnit) : units * _pixelsPerUnit;
    }

    Batch& _batch;
    const Font& _font;
    const TextLayout& _layout;
    Blend _blend;
    float _pixelsPerUnit = 1;
    int _pixelsPerEm = 1;
    /// From the glyphs' pixels, with the origin at the bottom left of the box.
    Affine _toScreen;
    bool _onPixelGrid = false;
};

} // namespace

void Text::Load(const Fields& fields) {
    Graphic::Load(fields);
    fields.Read("text", text);
    fields.Read("font", font);
    fields.Read("size", size);
    fields.Read("align", alignment.x, {{"left", 0.0F}, {"center", 0.5F}, {"right", 1.0F}});
    fields.Read("valign", alignment.y, {{"bottom", 0.0F}, {"middle", 0.5F}, {"top", 1.0F}});
    fields.Read("wrap", wrap);
    fields.Read("lineSpacing", lineSpacing);
    fields.Read("outline", outline);
    fields.Read("outlineColor", outlineColor);
    fields.Read("shadow", shadow);
}

void Text::CrossFadeColor(Color target, float duration) {
    _crossFade.Reset();
    const auto mix = [this, from = color, target](float t) { color = Lerp(from, target, t); };
    TweenValue(_crossFade, 0, 1, duration, mix).SetEase(Ease::Linear).SetRealTime();
}

void Text::Draw(Batch& batch, const Placement& placement) {
    if ((text.empty() && !showCaret) || size <= 0 || placement.tint.a <= 0) return;
    const auto* rect = Object().GetComponent<RectTransform>();
    const Rect box = rect ? rect->Area() : Rect{};
    RefreshLayout(box.Size(), rect != nullptr);

    const GlyphPainter painter(batch, *_laidOutFont, _layout, placement, box.min, blend);
    const float shrink = _layout.size / size;
    // The outline has a colour of its own, but takes the tint of the objects above and fades with the text.
    // It fades faster, because it lies beneath the letters too and would show through them.
    const Color edge =
        (outlineColor * placement.inheritedTint).WithAlpha(outlineColor.a * std::pow(placement.tint.a, 2.0F));
    if (shadow != 0) painter.Paint(edge, outline * shrink, shadow * shrink);
    if (outline > 0) painter.Paint(edge, outline * shrink, 0);
    painter.Paint(placement.tint, 0, 0);

    if (showCaret && std::fmod(TheClock().RealTime(), CaretPeriod) < CaretPeriod / 2) {
        const Vec2 pen = box.min + Vec2{_layout.endX, _layout.endY};
        batch.AddFill({pen + CaretArea.min * _layout.size, pen + CaretArea.max * _layout.size},
                      placement.toScreen, placement.tint, blend);
    }
}

void Text::RefreshLayout(Vec2 boxSize, bool bounded) {
    const TextLayout::Options options{.boxWidth = boxSize.x,
                                      .boxHeight = boxSize.y,
                                      .size = size,
                                      .minSize = bounded ? size * LeastShrink : size,
                                      .lineSpacing = lineSpacing,
                                      .wrap = wrap && bounded,
                                      .balance = alignment.x == 0.5f,
                                      .alignX = alignment.x,
                                      .alignY = alignment.y};
    const bool sameFont =
        _laidOutFont && (font ? font == _laidOutFont : _laidOutFont->Path() == Font::DefaultPath);
    if (sameFont && options == _laidOutOptions && text == _laidOutText) return;

    _laidOutFont = font ? font : TheAssets().Load<Font>(Font::DefaultPath);
    if (!_laidOutFont) throw ContentError(std::string(Font::DefaultPath) + ".json is missing");
    _laidOutOptions = options;
    _laidOutText = text;
    _layout = TextLayout::Make(text, *_laidOutFont, options);
}

} // namespace Tolva::Platform
