/*
 * Places pictures on square pages with stb_rect_pack, filling one page at a time until no picture
 * is waiting. Each page starts small and doubles its side until everything left fits or the limit
 * is reached; what does not fit then goes on to the next page. No pictures give no pages.
 */
#include "AtlasLayout.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <stdexcept>

namespace Tolva::Content {
namespace {

constexpr int MinPageSide = 256;

bool PackInto(std::vector<stbrp_rect>& boxes, int side) {
    stbrp_context context;
    // The library can use the full width only with at least as many nodes as the page is wide.
    std::vector<stbrp_node> nodes(side);
    stbrp_init_target(&context, side, side, nodes.data(), side);
    return stbrp_pack_rects(&context, boxes.data(), static_cast<int>(boxes.size())) != 0;
}

} // namespace

AtlasLayout AtlasLayout::Pack(std::span<const PixelSize> pictures) {
    std::vector<stbrp_rect> waiting;
    for (const PixelSize& picture : pictures) {
        // A picture of the largest size plus its two borders just fills a page, 4088 + 8 = 4096.
        // So each round places at least one box, and the loop below ends.
        if (std::max(picture.width, picture.height) > MaxPictureSide) {
            throw std::invalid_argument("a picture is larger than a page");
        }
        stbrp_rect box{};
        // The id keeps the picture's index, because positions in `waiting` shift as packed boxes
        // are erased.
        box.id = static_cast<int>(waiting.size());
        box.w = picture.width + 2 * Border;
        box.h = picture.height + 2 * Border;
        waiting.push_back(box);
    }

    AtlasLayout layout;
    layout.places.resize(pictures.size());
    while (!waiting.empty()) {
        int side = MinPageSide;
        while (!PackInto(waiting, side) && side < MaxPageSide) side *= 2;

        PixelSize used;
        for (const stbrp_rect& box : waiting) {
            if (!box.was_packed) continue;
            // A lone 100 by 50 picture becomes a 108 by 58 box at (0, 0): its place is (4, 4) and
            // the page is trimmed to 108 by 58.
            layout.places[box.id] = {static_cast<int>(layout.pages.size()), box.x + Border, box.y + Border};
            used.width = std::max(used.width, box.x + box.w);
            used.height = std::max(used.height, box.y + box.h);
        }
        layout.pages.push_back(used);
        std::erase_if(waiting, [](const stbrp_rect& box) { return box.was_packed; });
    }
    return layout;
}

} // namespace Tolva::Content
