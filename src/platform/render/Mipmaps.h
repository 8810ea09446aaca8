#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/core/Maths.h"

namespace Tolva::Platform {

/// Works out the smaller levels of a premultiplied RGBA picture that arrives a band of whole rows at a time,
/// from the top. Each texel of a level is the mean of the 2 by 2 texels above it; a level's size is half
/// the one above, rounded down, so an odd last row or column is left out.
///
/// Done here rather than by the graphics driver because a software driver compiles shaders of its own
/// for that, which is most of the time to a first picture.
class Mipmaps {
public:
    /// Rows of one level, finished.
    struct Rows {
        int level = 0;
        int firstRow = 0;
        Vec2Int size; ///< of the rows together
        std::span<const std::uint8_t> pixels;
    };
    using Sink = std::function<void(const Rows&)>;

    Mipmaps(Vec2Int size, int lastLevel);

    /// The size of `level`, 0 being the picture itself.
    static Vec2Int LevelSize(Vec2Int size, int level);

    /// Takes the next rows of level 0 and hands `sink` the rows of the smaller levels that they complete,
    /// larger levels first.
    void Add(std::span<const std::uint8_t> rows, const Sink& sink);

private:
    struct Level {
        Vec2Int size;
        int nextRow = 0;
        /// A row of the level above that waits for the one below it.
        std::vector<std::uint8_t> unpaired;
        std::vector<std::uint8_t> made;
    };

    void Halve(size_t index, std::span<const std::uint8_t> rows, const Sink& sink);

    Vec2Int _size;
    std::vector<Level> _levels; ///< from level 1
};

} // namespace Tolva::Platform
