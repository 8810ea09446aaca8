/*
 * Turns PNG bytes into premultiplied pixels, pastes bitmaps into larger ones with their edges
 * repeated, and compresses the result with Zstandard. Pixels lie row by row without gaps, which
 * lets the paste work on whole runs and the compressor take the array as it is.
 */
#include "Bitmap.h"

#include <stb/stb_image.h>
#include <zstd.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace Tolva::Content {
namespace {

constexpr int CompressionLevel = 3;
/// The game unpacks a page through a window of this many bits, which should fit the processor's cache.
constexpr int WindowBits = 17;

std::uint8_t Premultiply(int channel, int alpha) {
    // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100. Alpha 255
    // leaves a channel unchanged.
    return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
}

} // namespace

// Index(0, height) is one past the last pixel, thus the pixel count. It reads `_width`, so
// `_pixels` must stay declared after it.
Bitmap::Bitmap(int width, int height) : _width(width), _height(height), _pixels(Index(0, height)) {}

Bitmap Bitmap::FromPng(std::string_view png) {
    int width = 0;
    int height = 0;
    // STBI_rgb_alpha makes the decoder deliver four channels whatever the picture has, which the
    // steps of sizeof(Pixel) below rely on.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), static_cast<int>(png.size()),
                              &width, &height, nullptr, STBI_rgb_alpha),
        &stbi_image_free);
    if (!decoded) throw std::runtime_error("the rasterised picture is no PNG");

    Bitmap bitmap(width, height);
    const stbi_uc* straight = decoded.get();
    for (Pixel& pixel : bitmap._pixels) {
        const stbi_uc alpha = straight[3];
        pixel = {Premultiply(straight[0], alpha), Premultiply(straight[1], alpha),
                 Premultiply(straight[2], alpha), alpha};
        straight += sizeof(Pixel);
    }
    return bitmap;
}

// The source must not be empty, and the target must have room for the border on all four sides.
// Rows outside the source are clamped: with a height of 10 and a border of 4, rows -4 to -1 repeat
// row 0, and rows 10 to 13 repeat row 9.
void Bitmap::PasteExtruded(const Bitmap& source, int x, int y, int border) {
    for (int row = -border; row < source._height + border; ++row) {
        const Pixel* from = &source.At(0, std::clamp(row, 0, source._height - 1));
        Pixel* to = &_pixels[Index(x - border, y + row)];
        to = std::fill_n(to, border, from[0]);
        to = std::copy_n(from, source._width, to);
        std::fill_n(to, border, from[source._width - 1]);
    }
}

std::string Bitmap::Compressed() const {
    const size_t size = _pixels.size() * sizeof(Pixel);
    // The bound is the worst case for this size, so the frame always fits; it is cut to its real
    // length at the end.
    std::string frame(ZSTD_compressBound(size), '\0');
    const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> packer(ZSTD_createCCtx(), ZSTD_freeCCtx);
    ZSTD_CCtx_setParameter(packer.get(), ZSTD_c_compressionLevel, CompressionLevel);
    ZSTD_CCtx_setParameter(packer.get(), ZSTD_c_windowLog, WindowBits);
    const size_t length = ZSTD_compress2(packer.get(), frame.data(), frame.size(), _pixels.data(), size);
    if (ZSTD_isError(length)) throw std::runtime_error(ZSTD_getErrorName(length));
    frame.resize(length);
    return frame;
}

} // namespace Tolva::Content
