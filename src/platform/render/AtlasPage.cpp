#include "platform/render/AtlasPage.h"

#include <zstd.h>

#include <algorithm>

#include "platform/core/Files.h"
#include "platform/core/Log.h"

namespace Tolva::Platform {

void AtlasPage::Upload(Display& display) {
    const size_t byteCount = static_cast<size_t>(_size.x) * _size.y * 4;
    const auto pixels = std::make_unique_for_overwrite<std::uint8_t[]>(byteCount);
    const std::string packed = ReadFile(_file).value_or("");
    if (ZSTD_decompress(pixels.get(), byteCount, packed.data(), packed.size()) != byteCount) {
        Log::Error("The atlas page {0} is damaged", _file.string());
        std::fill_n(pixels.get(), byteCount, 0);
    }
    _texture = display.CreateTexture(_size, TextureUse::Atlas);
    _texture->Write({0, 0, _size.x, _size.y}, {pixels.get(), byteCount});
}

} // namespace Tolva::Platform
