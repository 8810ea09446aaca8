#pragma once

#include <optional>
#include <vector>

#include "platform/core/Maths.h"
#include "platform/render/AtlasCache.h"
#include "platform/render/Display.h"
#include "platform/render/text/GlyphCache.h"

namespace Tolva::Platform {

class Sprite;

enum class Blend { Normal, Additive };

/// Collects the quads of a frame into as few draw calls as their order allows.
/// `toScreen` leads to the display's own pixels, from the bottom left.
class Batch {
public:
    explicit Batch(Display& display) : _display(display), _atlases(display), _glyphs(display, *this) {}

    /// Adds `sprite` at its own size, with its pivot at the origin of `toScreen`.
    void Add(const Sprite& sprite, const Affine& toScreen, Color color, Blend blend);
    /// Adds `sprite` stretched over `area`, in nine slices when it has borders.
    void AddStretched(const Sprite& sprite, const Rect& area, const Affine& toScreen, Color color,
                      Blend blend, float borderScale = 1);
    /// Adds `part` of `sprite`, 0 to 1 from its bottom left, stretched over `area`.
    void AddPart(const Sprite& sprite, const Rect& part, const Rect& area, const Affine& toScreen,
                 Color color, Blend blend);
    /// Adds a plain rectangle.
    void AddFill(const Rect& area, const Affine& toScreen, Color color, Blend blend);
    void AddQuad(const Texture& texture, const Rect& area, const Rect& uv, const Affine& toScreen,
                 Color color, Blend blend);

    GlyphCache& Glyphs() { return _glyphs; }

    // Called by the renderer.
    void Begin(Vec2Int pixelSize);
    /// What is added from now on shows only inside `clip`, which is in screen pixels.
    void SetClip(const std::optional<Rect>& clip);
    /// Draws what has been collected.
    void Flush();

    /// Since `Begin`.
    int DrawCalls() const { return _drawCalls; }
    int Quads() const { return _quads; }

private:
    /// The quads of one draw call.
    struct Run {
        const Texture* texture = nullptr;
        std::optional<PixelRect> clip;
        Rect bounds;
        std::vector<Vertex> vertices;
    };

    Run& RunFor(const Texture& texture, const Rect& bounds);

    Display& _display;
    AtlasCache _atlases;
    GlyphCache _glyphs;
    Vec2 _pixelSize;
    Rect _visible;
    std::optional<PixelRect> _clip;
    /// Runs beyond `_runCount` are spare: they keep their memory for the next frame.
    std::vector<Run> _runs;
    size_t _runCount = 0;
    int _drawCalls = 0;
    int _quads = 0;
};

} // namespace Tolva::Platform
