#include "platform/render/Display.h"

namespace Tolva::Platform {
namespace {

constexpr std::int64_t BytesPerPixel = 4;

std::int64_t totalBytes = 0;

} // namespace

Texture::Texture(Vec2Int size) : _bytes(BytesPerPixel * size.x * size.y) {
    totalBytes += _bytes;
}

Texture::~Texture() {
    totalBytes -= _bytes;
}

std::int64_t Texture::TotalBytes() {
    return totalBytes;
}

} // namespace Tolva::Platform
