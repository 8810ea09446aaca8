#pragma once

#include "platform/render/Display.h"

namespace Tolva::Platform {

/// Takes draw calls and rasterises nothing, so that a benchmark measures our own share of a frame.
class NullDisplay : public Display {
public:
    explicit NullDisplay(Vec2Int pixelSize) : _pixelSize(pixelSize) {}

    std::unique_ptr<Texture> CreateTexture(Vec2Int size, TextureUse use) override {
        return std::make_unique<NullTexture>(size, use);
    }
    std::optional<Vec2Int> BeginFrame() override { return _pixelSize; }
    void DrawQuads(const Texture& /*texture*/, std::span<const Vertex> /*vertices*/,
                   const std::optional<PixelRect>& /*clip*/) override {}
    bool SavePicture(const std::filesystem::path& /*file*/) override { return false; }
    void EndFrame() override {}

private:
    class NullTexture : public Texture {
    public:
        using Texture::Texture;
        void Write(PixelRect /*area*/, std::span<const std::uint8_t> /*pixels*/) override {}
    };

    Vec2Int _pixelSize;
};

} // namespace Tolva::Platform
