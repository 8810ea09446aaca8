#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>

#include "platform/core/Maths.h"

namespace Tolva::Platform {

/// Whole pixels, from the top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

struct Vertex {
    Vec2 position; ///< pixels of the display, from the top left
    Vec2 uv;
    /// Premultiplied RGBA. An alpha of 0 with a colour adds light, so both blends share a draw call.
    std::array<std::uint8_t, 4> color;
};

enum class TextureUse {
    Atlas,  ///< written once from top to bottom, and drawn at any scale
    Glyphs, ///< written bit by bit, and drawn at about its own size
};

/// Premultiplied RGBA pixels on the graphics card. It may outlive its display.
class Texture {
public:
    static constexpr int BytesPerPixel = 4;
    /// Halvings kept of an atlas page; its extruded edges are wide enough for these.
    static constexpr int AtlasMipmaps = 2;

    Texture(Vec2Int size, TextureUse use);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture();

    /// `pixels` holds four bytes for each pixel of `area`, top row first.
    virtual void Write(PixelRect area, std::span<const std::uint8_t> pixels) = 0;

    /// What such a texture takes, mipmaps included.
    static std::int64_t BytesFor(Vec2Int size, TextureUse use);
    /// What all living textures take together.
    static std::int64_t TotalBytes();

private:
    std::int64_t _bytes;
};

/// Where frames are drawn. Its picture always has the shape of `Device::screenSize`.
class Display {
public:
    virtual ~Display() = default;

    virtual std::unique_ptr<Texture> CreateTexture(Vec2Int size, TextureUse use) = 0;

    /// Clears the picture and gives its size in pixels. Empty while nobody can see it: draw nothing then.
    virtual std::optional<Vec2Int> BeginFrame() = 0;
    /// One draw call. Each four vertices go round a quad.
    virtual void DrawQuads(const Texture& texture, std::span<const Vertex> vertices,
                           const std::optional<PixelRect>& clip) = 0;
    /// Writes what has been drawn since `BeginFrame` as a PNG file. False when that fails.
    virtual bool SavePicture(const std::filesystem::path& file) = 0;
    /// Shows the picture.
    virtual void EndFrame() = 0;
};

} // namespace Tolva::Platform
