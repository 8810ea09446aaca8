#pragma once

#include <cstdint>

#include "platform/render/AtlasPage.h"

namespace Tolva::Platform {

/// Keeps the right atlas pages on the display. A page is loaded bit by bit from the moment that one of its
/// sprites is held, and what is left of it at once when it is drawn. While the textures take more than the
/// budget, the pages that are no longer shown are given up, longest unused first; resident ones never.
class AtlasCache {
public:
    /// Of all textures together. It is exceeded only by what is on the screen or about to be.
    static constexpr std::int64_t BudgetBytes = std::int64_t{88} << 20;

    explicit AtlasCache(Display& display) : _display(display) {}

    /// Called before each drawing.
    void BeginDrawing();
    /// Valid until the next drawing begins.
    const Texture& Use(AtlasPage& page) {
        page.lastDrawing = _drawing;
        while (!page.IsLoaded()) LoadBand(page);
        return page.Pixels();
    }

private:
    void LoadBand(AtlasPage& page);
    void MakeRoom(std::int64_t bytes) const;

    Display& _display;
    std::uint32_t _drawing = 0;
};

} // namespace Tolva::Platform
