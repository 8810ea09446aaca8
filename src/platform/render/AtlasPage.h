#pragma once

#include <filesystem>
#include <memory>

#include "platform/core/Maths.h"
#include "platform/render/Display.h"

namespace Tolva::Platform {

/// One texture of packed sprites. Its pixels are read when it is first drawn.
class AtlasPage {
public:
    /// `file` holds premultiplied RGBA pixels as one Zstandard frame.
    AtlasPage(std::filesystem::path file, Vec2Int size) : _file(std::move(file)), _size(size) {}

    /// A page that cannot be read logs an error and is transparent.
    const Texture& TextureOn(Display& display) {
        if (!_texture) Upload(display);
        return *_texture;
    }

private:
    void Upload(Display& display);

    std::filesystem::path _file;
    Vec2Int _size;
    std::unique_ptr<Texture> _texture;
};

} // namespace Tolva::Platform
