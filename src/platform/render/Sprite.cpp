/*
 * Finds sprites through an index that says which atlas page holds each one and where. Sprite::Load
 * looks a path up there, shares the page with other sprites and turns the pixel rectangle into
 * texture coordinates. The index holds pages weakly, so they go when their last holder does,
 * except the resident ones, which Sprite::Pages pins.
 */
#include "platform/render/Sprite.h"

#include <nlohmann/json.hpp>

#include <array>
#include <unordered_map>

#include "platform/render/AtlasPage.h"

namespace Tolva::Platform {

/// Where the content build has put each sprite.
class SpriteIndex : public Asset {
public:
    struct Page {
        std::string file;
        Vec2Int size;
        bool isResident = false;
        std::weak_ptr<AtlasPage> loaded;
        std::shared_ptr<AtlasPage> kept; ///< a resident page, once something has been drawn
    };
    struct Entry {
        // A position rather than a pointer, since `pages` grows while the entries are made.
        size_t page = 0;
        const Json* facts = nullptr;
    };

    static std::shared_ptr<SpriteIndex> Load(Assets& assets, const std::string& path) {
        auto index = std::make_shared<SpriteIndex>();
        index->_document = assets.ReadJson(path + ".json");
        if (!index->_document) return nullptr;
        for (const Json& page : index->_document->at("pages")) {
            for (const auto& [name, facts] : page.at("sprites").items()) {
                // The page is added after its sprites, so the present count is its position. A
                // name that occurs on two pages belongs to the later one.
                index->entries[InFolder(name)] = {index->pages.size(), &facts};
            }
            index->pages.push_back({InFolder(page.at("file")),
                                    {page.at("width"), page.at("height")},
                                    page.value("resident", false)});
        }
        return index;
    }

    static std::string InFolder(const std::string& name) { return std::string(Sprite::Folder) + '/' + name; }

    std::vector<Page> pages;
    /// By the sprite's asset path.
    std::unordered_map<std::string, Entry> entries;

private:
    // Owns the JSON that the `facts` of the entries point into, so it must stay unchanged for as
    // long as they are used.
    std::shared_ptr<Json> _document;
};

namespace {

std::shared_ptr<AtlasPage> SharePage(const Assets& assets, SpriteIndex::Page& page) {
    // While anyone holds the page it is shared; otherwise a new one is made and remembered weakly.
    if (auto loaded = page.loaded.lock()) return loaded;
    const auto file = assets.Locate(page.file);
    if (!file) throw ContentError("The atlas page " + page.file + " is missing");
    auto loaded = std::make_shared<AtlasPage>(*file, page.size, page.isResident);
    page.loaded = loaded;
    return loaded;
}

Vec2 ReadPair(const Json& pair) {
    return {pair.at(0), pair.at(1)};
}

} // namespace

std::vector<std::shared_ptr<AtlasPage>> Sprite::Pages(Assets& assets) {
    std::vector<std::shared_ptr<AtlasPage>> pages;
    if (const auto index = assets.Load<SpriteIndex>(SpriteIndex::InFolder("index"))) {
        for (SpriteIndex::Page& page : index->pages) {
            // The first call pins the resident pages for the life of the index. Other pages are
            // listed only while something else holds them.
            if (page.isResident && !page.kept) page.kept = SharePage(assets, page);
            if (auto held = page.loaded.lock()) pages.push_back(std::move(held));
        }
    }
    return pages;
}

// Null means that there is no index or no such sprite. Facts that are absent or of the wrong type
// end as a ContentError.
std::shared_ptr<Sprite> Sprite::Load(Assets& assets, const std::string& path) try {
    const auto index = assets.Load<SpriteIndex>(SpriteIndex::InFolder("index"));
    if (!index) return nullptr;
    // The keys include the folder, as in `Sprite/hero`.
    const auto entry = index->entries.find(path);
    if (entry == index->entries.end()) return nullptr;
    const Json& facts = *entry->second.facts;
    SpriteIndex::Page& page = index->pages[entry->second.page];

    auto sprite = std::make_shared<Sprite>();
    sprite->_index = index;
    sprite->page = SharePage(assets, page);
    sprite->size = ReadPair(facts.at("size"));
    sprite->pivot = ReadPair(facts.at("pivot"));
    const auto [left, top, right, bottom] = facts.at("slice").get<std::array<float, 4>>();
    sprite->slice = {left, top, right, bottom};
    const auto [x, y, width, height] = facts.at("rect").get<std::array<float, 4>>();
    const Vec2 texel{1 / static_cast<float>(page.size.x), 1 / static_cast<float>(page.size.y)};
    // Page rows run downwards, so the bottom left corner has the larger v. The rectangle 10, 20,
    // 30, 40 on a page of 100 by 200 gives `min` 0.1, 0.3 and `max` 0.4, 0.1.
    sprite->uv = {Vec2{x, y + height} * texel, Vec2{x + width, y} * texel};
    return sprite;
} catch (const Json::exception& error) {
    throw ContentError(std::string("Sprite/index.json: ") + error.what());
}

} // namespace Tolva::Platform
