#pragma once

#include <memory>
#include <vector>

#include "platform/render/Display.h"

namespace Tolva::Platform {

/// Draws through SDL's renderer. A window that has been given another shape shows the picture between bars.
class SdlDisplay final : public Display {
public:
    enum class Target { Window, Offscreen };

    /// Throws `std::runtime_error` when there is no display, or no graphics driver for it.
    SdlDisplay(Vec2Int screenSize, Target target);

    /// From the window's coordinates, as mouse events have them, to those of a touch.
    Vec2 WindowToScreen(Vec2 windowPoint) const;

    std::unique_ptr<Texture> CreateTexture(Vec2Int size, TextureUse use) override;
    std::optional<Vec2Int> BeginFrame() override;
    void DrawQuads(const Texture& texture, std::span<const Vertex> vertices,
                   const std::optional<PixelRect>& clip) override;
    bool SavePicture(const std::filesystem::path& file) override;
    void EndFrame() override;

private:
    struct Context;
    class SdlTexture;

    /// The part of the window that shows the picture.
    PixelRect Viewport() const;

    Vec2Int _screenSize;
    /// Shared with the textures, which must not outlive it.
    std::shared_ptr<Context> _context;
    /// Two triangles for each quad of the longest draw call so far.
    std::vector<int> _indices;
};

} // namespace Tolva::Platform
