/*
 * Builds a picture with known texels, feeds it to Mipmaps in bands of rows and checks the smaller
 * levels that come back. Levels cuts the picture into bands and joins the rows it receives into
 * one buffer per level. The tests compare those buffers with means worked out directly, or with
 * the result of passing the picture in as a single band.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/render/Mipmaps.h"

namespace Tolva::Platform {
namespace {

using Pixels = std::vector<std::uint8_t>;

/// Level 0 of `size`, each texel's channels telling its place apart.
Pixels Picture(Vec2Int size) {
    Pixels pixels;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // The sum wraps at 256: texel (3, 2) gives 111 + 202 = 313, stored as 57, and the
            // second channel gets 255 - 57 = 198.
            const auto value = static_cast<std::uint8_t>((x * 37 + y * 101) % 256);
            pixels.insert(pixels.end(), {value, static_cast<std::uint8_t>(255 - value),
                                         static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)});
        }
    }
    return pixels;
}

/// The whole of each level, fed in bands of `bandRows` rows, checking that each level comes in order.
std::map<int, Pixels> Levels(Vec2Int size, int lastLevel, int bandRows) {
    const Pixels picture = Picture(size);
    const size_t rowBytes = static_cast<size_t>(size.x) * 4;
    Mipmaps mipmaps(size, lastLevel);
    std::map<int, Pixels> levels;
    for (size_t offset = 0; offset < picture.size(); offset += bandRows * rowBytes) {
        // The last band is cut short when the height is no multiple of bandRows: 7 rows in bands
        // of 3 arrive as 3, 3 and 1.
        const size_t end = std::min(picture.size(), offset + bandRows * rowBytes);
        mipmaps.Add(std::span(picture).subspan(offset, end - offset), [&](const Mipmaps::Rows& rows) {
            Pixels& level = levels[rows.level];
            EXPECT_EQ(rows.size.x, Mipmaps::LevelSize(size, rows.level).x);
            // Rows are appended as they come, so the first row of a delivery must equal the number
            // of rows already held. A gap, a repeat or a swap fails here.
            EXPECT_EQ(static_cast<size_t>(rows.firstRow * rows.size.x) * 4, level.size());
            EXPECT_EQ(static_cast<size_t>(rows.size.x * rows.size.y) * 4, rows.pixels.size());
            level.insert(level.end(), rows.pixels.begin(), rows.pixels.end());
        });
    }
    return levels;
}

TEST(Mipmaps, EachTexelIsTheRoundedMeanOfTheFourAboveIt) {
    const Vec2Int size{5, 7}; // odd both ways: the last column and row are left out
    const Pixels picture = Picture(size);
    const Pixels half = Levels(size, 1, 7).at(1);
    ASSERT_EQ(half.size(), size_t{2 * 3 * 4});
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 2; ++x) {
            for (int channel = 0; channel < 4; ++channel) {
                const auto at = [&](int px, int py) {
                    return int{picture[((py * size.x) + px) * 4 + channel]};
                };
                const int sum =
                    at(2 * x, 2 * y) + at(2 * x + 1, 2 * y) + at(2 * x, 2 * y + 1) + at(2 * x + 1, 2 * y + 1);
                // Adding 2 before the division rounds to the nearest value, with halves going up:
                // a sum of 5 gives 1 and a sum of 6 gives 2.
                EXPECT_EQ(half[((y * 2) + x) * 4 + channel], (sum + 2) / 4) << x << ',' << y;
            }
        }
    }
}

TEST(Mipmaps, BandsOfAnyHeightMakeTheSameLevels) {
    for (const Vec2Int size : {Vec2Int{64, 40}, Vec2Int{1944, 37}, Vec2Int{3, 1}, Vec2Int{1, 9}}) {
        const auto whole = Levels(size, 2, size.y);
        ASSERT_EQ(whole.size(), size_t{2});
        for (int level = 1; level <= 2; ++level) {
            const Vec2Int levelSize = Mipmaps::LevelSize(size, level);
            EXPECT_EQ(whole.at(level).size(), static_cast<size_t>(levelSize.x * levelSize.y) * 4);
        }
        // One row is only half of what a row of level 1 needs, so texels must be carried over from
        // one Add to the next. Bands of 3 and 33 also end in the middle of a pair.
        for (const int bandRows : {1, 2, 3, 33}) EXPECT_EQ(Levels(size, 2, bandRows), whole) << bandRows;
    }
}

TEST(Mipmaps, NoLevelsAskedForMakesNone) {
    EXPECT_TRUE(Levels({8, 8}, 0, 3).empty());
}

} // namespace
} // namespace Tolva::Platform
