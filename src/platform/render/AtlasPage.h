#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/core/Maths.h"
#include "platform/render/Display.h"

namespace Tolva::Platform {

/// One texture of packed sprites. The `AtlasCache` decides when its pixels are read and given up.
class AtlasPage {
public:
    /// `file` holds premultiplied RGBA pixels as one Zstandard frame.
    AtlasPage(std::filesystem::path file, Vec2Int size, bool isResident);
    ~AtlasPage();
    AtlasPage(const AtlasPage&) = delete;
    AtlasPage& operator=(const AtlasPage&) = delete;

    /// Play draws from it at any moment, so it is loaded at the start and kept.
    bool IsResident() const { return _isResident; }
    bool HasTexture() const { return _texture != nullptr; }
    bool IsLoaded() const { return _texture && !_reader; }
    /// Moves the next rows of an unloaded page to the display: well under a millisecond's work. A page that
    /// cannot be read logs an error and is transparent.
    void LoadBand(Display& display);
    void Unload();

    /// Of a loaded page.
    const Texture& Pixels() const { return *_texture; }
    Vec2Int Size() const { return _size; }

    bool WasDrawn() const { return lastDrawing > 0; }
    /// The number of the last drawing that used it, counted from 1.
    std::uint32_t lastDrawing = 0;

private:
    class Reader;

    std::filesystem::path _file;
    Vec2Int _size;
    bool _isResident;
    std::unique_ptr<Texture> _texture;
    /// While some of the rows are loaded.
    std::unique_ptr<Reader> _reader;
};

} // namespace Tolva::Platform
