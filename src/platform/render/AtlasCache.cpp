#include "platform/render/AtlasCache.h"

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/render/Sprite.h"

namespace Tolva::Platform {
namespace {

/// Some 3 ms of work. A backdrop is there within four frames, which is less than a page transition takes.
constexpr int BandsAheadPerDrawing = 12;

} // namespace

void AtlasCache::BeginDrawing() {
    // The first picture waits for nothing that it does not show.
    int bandsLeft = ++_drawing == 1 ? 0 : BandsAheadPerDrawing;
    for (const auto& page : Sprite::Pages(TheAssets())) {
        if (page->WasDrawn()) continue;
        for (; bandsLeft > 0 && !page->IsLoaded(); --bandsLeft) LoadBand(*page);
    }
    MakeRoom(0);
}

void AtlasCache::LoadBand(AtlasPage& page) {
    if (!page.HasTexture()) MakeRoom(Texture::BytesFor(page.Size(), TextureUse::Atlas));
    page.LoadBand(_display);
}

void AtlasCache::MakeRoom(std::int64_t bytes) const {
    const auto fits = [bytes] { return Texture::TotalBytes() + bytes <= BudgetBytes; };
    if (fits()) return;

    auto pages = Sprite::Pages(TheAssets());
    std::ranges::sort(pages, {}, [](const auto& page) { return page->lastDrawing; });
    for (const auto& page : pages) {
        // What the last drawing showed, this one will most likely show too.
        if (fits() || page->lastDrawing + 1 >= _drawing) return;
        if (page->WasDrawn() && !page->IsResident()) page->Unload();
    }
}

} // namespace Tolva::Platform
