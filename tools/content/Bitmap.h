#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tolva::Content {

/// Premultiplied RGBA pixels, top row first.
class Bitmap {
public:
    using Pixel = std::array<std::uint8_t, 4>;

    /// A transparent bitmap.
    Bitmap(int width, int height);

    /// Decodes a PNG file's bytes and premultiplies them. Throws when they are no PNG.
    static Bitmap FromPng(std::string_view png);

    int Width() const { return _width; }
    int Height() const { return _height; }
    const Pixel& At(int x, int y) const { return _pixels[Index(x, y)]; }

    /// Copies `source` with its top left at (x, y) and repeats its edge pixels `border` times all round,
    /// so that filtering at the edge never mixes in a neighbour.
    void PasteExtruded(const Bitmap& source, int x, int y, int border);

    /// The bare pixels as one Zstandard frame, which unpacks several times faster than PNG.
    std::string Compressed() const;

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * _width + x; }

    int _width;
    int _height;
    std::vector<Pixel> _pixels;
};

} // namespace Tolva::Content
