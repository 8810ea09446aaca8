/*
 * Keeps the running total of texture memory that the atlas cache holds against its budget.
 */
#include "platform/render/Display.h"

namespace Tolva::Platform {
namespace {

std::int64_t totalBytes = 0;

} // namespace

Texture::Texture(Vec2Int size, TextureUse use) : _bytes(BytesFor(size, use)) {
    totalBytes += _bytes;
}

Texture::~Texture() {
    totalBytes -= _bytes;
}

std::int64_t Texture::BytesFor(Vec2Int size, TextureUse use) {
    const int lastLevel = use == TextureUse::Atlas ? AtlasMipmaps : 0;
    std::int64_t bytes = 0;
    for (int level = 0; level <= lastLevel; ++level) {
        // An atlas page of 1024 by 1024 adds levels of 512 and 256: 5505024 bytes in all.
        bytes += std::int64_t{BytesPerPixel} * (size.x >> level) * (size.y >> level);
    }
    return bytes;
}

std::int64_t Texture::TotalBytes() {
    return totalBytes;
}

} // namespace Tolva::Platform
