/*
 * Halves a picture level by level as its rows arrive. Add feeds level 1, and Halve passes the rows
 * it finishes to the sink and then to itself for the next level. Each level remembers its next row
 * and a possible unpaired row between calls, so bands must come in order and without gaps.
 */
#include "platform/render/Mipmaps.h"

#include <algorithm>

#include "platform/render/Display.h"

namespace Tolva::Platform {
namespace {

constexpr size_t Channels = Texture::BytesPerPixel;

/// One row of the level below from two rows of `width` texels, rounded to the nearest.
void HalveRow(const std::uint8_t* upper, const std::uint8_t* lower, int width, std::uint8_t* made) {
    const int madeWidth = std::max(1, width / 2);
    for (int x = 0; x < madeWidth; ++x) {
        // Five texels make two, from columns 0 to 3; the fifth is not read.
        const size_t left = static_cast<size_t>(2 * x) * Channels;
        // A level one texel wide is the mean of its two rows only.
        const size_t right = 2 * x + 1 < width ? left + Channels : left;
        for (size_t channel = 0; channel < Channels; ++channel) {
            const int sum = upper[left + channel] + upper[right + channel] + lower[left + channel] +
                            lower[right + channel];
            // Adding 2 rounds the division: a sum of 2 gives 1, and the largest sum, 1020, gives
            // 255.
            made[static_cast<size_t>(x) * Channels + channel] = static_cast<std::uint8_t>((sum + 2) / 4);
        }
    }
}

} // namespace

Mipmaps::Mipmaps(Vec2Int size, int lastLevel) : _size(size) {
    for (int level = 1; level <= lastLevel; ++level) _levels.push_back({LevelSize(size, level)});
}

Vec2Int Mipmaps::LevelSize(Vec2Int size, int level) {
    // 300 by 5 at level 3 is 37 by 1, since no side falls below one texel.
    return {std::max(1, size.x >> level), std::max(1, size.y >> level)};
}

void Mipmaps::Add(std::span<const std::uint8_t> rows, const Sink& sink) {
    if (!_levels.empty()) Halve(0, rows, sink);
}

void Mipmaps::Halve(size_t index, std::span<const std::uint8_t> rows, const Sink& sink) {
    Level& level = _levels[index];
    const Vec2Int above = index == 0 ? _size : _levels[index - 1].size;
    const size_t aboveRowBytes = static_cast<size_t>(above.x) * Channels;
    const size_t rowBytes = static_cast<size_t>(level.size.x) * Channels;

    const int firstRow = level.nextRow;
    level.made.clear();
    const auto make = [&](const std::uint8_t* upper, const std::uint8_t* lower) {
        if (level.nextRow == level.size.y) return; // an odd last row of the level above
        level.made.resize(level.made.size() + rowBytes);
        HalveRow(upper, lower, above.x, level.made.data() + level.made.size() - rowBytes);
        ++level.nextRow;
    };
    size_t offset = 0;
    // A row kept from the last band pairs with the first of this one. If four rows come as one and
    // then three, the first call only keeps row 0; the second pairs 0 with 1 and 2 with 3.
    if (!level.unpaired.empty() && offset < rows.size()) {
        make(level.unpaired.data(), rows.data());
        level.unpaired.clear();
        offset += aboveRowBytes;
    }
    for (; offset + 2 * aboveRowBytes <= rows.size(); offset += 2 * aboveRowBytes)
        make(rows.data() + offset, rows.data() + offset + aboveRowBytes);
    // At most one row is left. It is copied because `rows` is only a view of memory that may
    // change after this call.
    if (offset < rows.size()) {
        // A picture one row high is the mean of its columns only.
        if (above.y == 1)
            make(rows.data() + offset, rows.data() + offset);
        else
            level.unpaired.assign(rows.begin() + static_cast<std::ptrdiff_t>(offset), rows.end());
    }

    if (level.nextRow == firstRow) return;
    // A later call clears `made`, so a sink that keeps the pixels must copy them.
    sink({static_cast<int>(index) + 1, firstRow, {level.size.x, level.nextRow - firstRow}, level.made});
    if (index + 1 < _levels.size()) Halve(index + 1, level.made, sink);
}

} // namespace Tolva::Platform
