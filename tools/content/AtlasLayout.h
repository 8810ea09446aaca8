#pragma once

#include <span>
#include <vector>

namespace Tolva::Content {

struct PixelSize {
    int width = 0;
    int height = 0;
};

/// Where each picture of an atlas goes.
struct AtlasLayout {
    /// The longest side of a page, in pixels: what every graphics card of the last decade takes.
    static constexpr int MaxPageSide = 4096;
    /// Pixels of extruded edge around each picture.
    static constexpr int Border = 4;
    static constexpr int MaxPictureSide = MaxPageSide - 2 * Border;

    struct Place {
        int page = 0;
        /// The picture's top left pixel, inside its border.
        int x = 0;
        int y = 0;
    };

    /// Each trimmed to what it holds.
    std::vector<PixelSize> pages;
    /// In the order of the pictures.
    std::vector<Place> places;

    /// Packs pictures no larger than MaxPictureSide into as few pages as it can, since a change of page
    /// costs a draw call.
    static AtlasLayout Pack(std::span<const PixelSize> pictures);
};

} // namespace Tolva::Content
