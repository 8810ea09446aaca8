/*
 * Turns sprites, nine-slice pictures and plain fills into quads and gathers these into runs, each
 * of which becomes one draw call. The Add methods all end in `AddQuad`, which drops what cannot be
 * seen, while `RunFor` picks the run that takes the vertices. `Begin` opens a frame, `SetClip`
 * governs the quads that follow it, and `Flush` hands the runs to the display in order. Runs point
 * at textures that are valid until the next drawing begins, so they have to be flushed before the
 * next `Begin`.
 */
#include "platform/render/Batch.h"

#include <array>
#include <cmath>

#include "platform/render/Bounds.h"
#include "platform/render/Sprite.h"

namespace Tolva::Platform {
namespace {

/// How many draw calls back a quad looks for one of its own texture.
constexpr size_t LookBack = 4;

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255));
}

/// The four edges that cut one axis of a nine-slice picture, in the area and in the texture.
struct Cuts {
    std::array<float, 4> place;
    std::array<float, 4> uv;
};

Cuts CutAxis(float Vec2::* axis, const Sprite& sprite, const Rect& area, float lowBorder, float highBorder,
             float borderScale) {
    const float from = area.min.*axis;
    const float to = area.max.*axis;
    // Borders that do not fit shrink together.
    const float borders = lowBorder + highBorder;
    // Borders of 20 and 40 in an area 30 wide get a scale of 0.5, which cuts at 0, 10, 10 and 30
    // and leaves no middle. Without borders the scale is 0, which avoids a division by zero.
    const float scale = borders > 0 ? std::min(borderScale, (to - from) / borders) : 0;
    const float uvFrom = sprite.uv.min.*axis;
    const float uvTo = sprite.uv.max.*axis;
    // The texture is cut at the full border widths whatever `scale` is, so a shrunken border still
    // shows its whole picture.
    const float uvPerUnit = (uvTo - uvFrom) / sprite.size.*axis;
    return {{from, from + lowBorder * scale, to - highBorder * scale, to},
            {uvFrom, uvFrom + lowBorder * uvPerUnit, uvTo - highBorder * uvPerUnit, uvTo}};
}

} // namespace

void Batch::Add(const Sprite& sprite, const Affine& toScreen, Color color, Blend blend) {
    AddQuad(_atlases.Use(*sprite.page), sprite.Around(sprite.size), sprite.uv, toScreen, color, blend);
}

void Batch::AddStretched(const Sprite& sprite, const Rect& area, const Affine& toScreen, Color color,
                         Blend blend, float borderScale) {
    if (sprite.slice == Borders{}) {
        AddPart(sprite, {{0, 0}, {1, 1}}, area, toScreen, color, blend);
        return;
    }
    const Texture& texture = _atlases.Use(*sprite.page);
    const Cuts x = CutAxis(&Vec2::x, sprite, area, sprite.slice.left, sprite.slice.right, borderScale);
    const Cuts y = CutAxis(&Vec2::y, sprite, area, sprite.slice.bottom, sprite.slice.top, borderScale);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            // A slice without width or height, as where one border is 0, is dropped by `AddQuad`.
            AddQuad(texture, {{x.place[column], y.place[row]}, {x.place[column + 1], y.place[row + 1]}},
                    {{x.uv[column], y.uv[row]}, {x.uv[column + 1], y.uv[row + 1]}}, toScreen, color, blend);
        }
    }
}

void Batch::AddPart(const Sprite& sprite, const Rect& part, const Rect& area, const Affine& toScreen,
                    Color color, Blend blend) {
    // With a sprite from 0.5 to 0.75 in the texture, a part from 0 to 0.5 gives 0.5 to 0.625.
    const Rect uv{sprite.uv.min + sprite.uv.Size() * part.min, sprite.uv.min + sprite.uv.Size() * part.max};
    AddQuad(_atlases.Use(*sprite.page), area, uv, toScreen, color, blend);
}

void Batch::AddFill(const Rect& area, const Affine& toScreen, Color color, Blend blend) {
    // Fills sample the glyph page, so they need no texture of their own and can join a run that
    // already uses that page.
    AddQuad(_glyphs.Page(), area, _glyphs.WhiteUv(), toScreen, color, blend);
}

void Batch::AddQuad(const Texture& texture, const Rect& area, const Rect& uv, const Affine& toScreen,
                    Color color, Blend blend) {
    if (color.a <= 0 || area.min.x >= area.max.x || area.min.y >= area.max.y) return;
    const Rect bounds = BoundsOf(area, toScreen);
    if (!Overlap(bounds, _visible)) return;

    // Colour (1, 0.5, 0) at alpha 0.5 becomes 128, 64, 0, with an alpha byte of 128 for normal
    // blending and 0 for additive.
    const float alpha = Clamp01(color.a);
    const std::array<std::uint8_t, 4> premultiplied{ToByte(color.r * alpha), ToByte(color.g * alpha),
                                                    ToByte(color.b * alpha),
                                                    ToByte(blend == Blend::Additive ? 0 : alpha)};
    // Each corner is worked out on its own, so that quads which share an edge share it exactly.
    std::vector<Vertex>& vertices = RunFor(texture, bounds).vertices;
    const auto addCorner = [&](Vec2 corner, Vec2 cornerUv) {
        const Vec2 point = toScreen.Point(corner);
        // `toScreen` counts upwards from the bottom and vertices downwards from the top: at a
        // height of 1080, y 100 becomes 980.
        vertices.push_back({{point.x, _pixelSize.y - point.y}, cornerUv, premultiplied});
    };
    // The corners go round the quad, as `DrawQuads` expects, and each takes the matching corner of
    // `uv`.
    addCorner(area.min, uv.min);
    addCorner({area.max.x, area.min.y}, {uv.max.x, uv.min.y});
    addCorner(area.max, uv.max);
    addCorner({area.min.x, area.max.y}, {uv.min.x, uv.max.y});
    ++_quads;
}

Batch::Run& Batch::RunFor(const Texture& texture, const Rect& bounds) {
    // A quad may join an earlier draw call as long as nothing drawn in between touches it.
    for (size_t back = 1; back <= std::min(LookBack, _runCount); ++back) {
        Run& run = _runs[_runCount - back];
        if (run.texture == &texture && run.clip == _clip) {
            // The bounds must grow with each quad, or a later one could slip beneath it unnoticed.
            run.bounds = Union(run.bounds, bounds);
            return run;
        }
        // Joining a run further back would draw the new quad beneath this one, which it overlaps.
        if (Overlap(run.bounds, bounds)) break;
    }
    // Growing may move the runs, so a reference from an earlier call must not be kept.
    if (_runCount == _runs.size()) _runs.emplace_back();
    Run& run = _runs[_runCount++];
    run.texture = &texture;
    run.clip = _clip;
    run.bounds = bounds;
    run.vertices.clear();
    return run;
}

void Batch::Begin(Vec2Int pixelSize) {
    // The size has to be set before `SetClip`, which derives the visible area from it.
    _pixelSize = ToVec2(pixelSize);
    _atlases.BeginDrawing();
    _glyphs.FitDisplay(pixelSize);
    _runCount = 0;
    _drawCalls = 0;
    _quads = 0;
    SetClip(std::nullopt);
}

void Batch::SetClip(const std::optional<Rect>& clip) {
    _visible = {{}, _pixelSize};
    _clip.reset();
    if (!clip) return;

    _visible = Intersection(_visible, *clip);
    const auto pixel = [](float edge) { return static_cast<int>(std::lround(edge)); };
    // Edges are rounded before they are subtracted, so clips that share an edge meet without a
    // gap. At a height of 1080, a clip from y 100.4 to 300.6 rounds to 100 and 301, giving a top
    // of 779 and a height of 201.
    _clip = {pixel(_visible.min.x), pixel(_pixelSize.y) - pixel(_visible.max.y),
             pixel(_visible.max.x) - pixel(_visible.min.x), pixel(_visible.max.y) - pixel(_visible.min.y)};
}

void Batch::Flush() {
    for (const Run& run : std::span(_runs).first(_runCount))
        _display.DrawQuads(*run.texture, run.vertices, run.clip);
    // The count returns to 0, so more can be collected in the same frame, while the draw calls add
    // up until `Begin`.
    _drawCalls += static_cast<int>(std::exchange(_runCount, 0));
}

} // namespace Tolva::Platform
