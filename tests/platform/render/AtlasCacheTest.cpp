/*
 * Writes compressed atlas pages with an index, loads them through the assets and checks when the
 * cache creates, fills and drops their textures. BeginDrawing starts each picture, and Use then
 * marks a page as shown and returns its complete texture. Both tests depend on the exact sequence
 * of these calls.
 */
#include <zstd.h>

#include "platform/RuntimeTest.h"
#include "platform/render/AtlasCache.h"
#include "platform/render/NullDisplay.h"
#include "platform/render/Sprite.h"

namespace Tolva::Platform {
namespace {

/// Three pages of this size fit the budget, and four do not.
constexpr Vec2Int LargePage{2300, 2300};

/// Keeps what is written to its textures, which must come from top to bottom.
class KeepingDisplay : public NullDisplay {
public:
    using NullDisplay::NullDisplay;

    std::unique_ptr<Texture> CreateTexture(Vec2Int size, TextureUse use) override {
        return std::make_unique<KeepingTexture>(size, use);
    }

    struct KeepingTexture : Texture {
        using Texture::Texture;
        void Write(PixelRect area, std::span<const std::uint8_t> pixels) override {
            // Each band must start where the bytes so far end. A gap, an overlap or a wrong order
            // fails here, and the bytes can simply be appended.
            EXPECT_EQ(area.y * area.width * BytesPerPixel, std::ssize(bytes));
            bytes.append(reinterpret_cast<const char*>(pixels.data()), pixels.size());
        }
        std::string bytes;
    };
};

class AtlasCacheTest : public RuntimeTest {
protected:
    /// A page with one sprite of the same name.
    void AddPage(const std::string& name, Vec2Int size, const std::string& pixels, bool isResident = false) {
        // The buffer gets the largest size zstd may need and is then cut to what it really wrote.
        std::string packed(ZSTD_compressBound(pixels.size()), '\0');
        packed.resize(ZSTD_compress(packed.data(), packed.size(), pixels.data(), pixels.size(), 1));
        content.Write("Sprite/" + name, packed);
        const Json facts =
            Json::parse(R"({"rect": [0, 0, 1, 1], "size": [1, 1], "pivot": [0, 0], "slice": [0, 0, 0, 0]})");
        // The index keeps growing and is written whole each time, so it names every page added so
        // far.
        _index["pages"].push_back({{"file", name},
                                   {"width", size.x},
                                   {"height", size.y},
                                   {"resident", isResident},
                                   {"sprites", {{name, facts}}}});
        content.Write("Sprite/index.json", _index.dump());
    }

    static AtlasPage& Page(const std::string& name) {
        return *TheAssets().Load<Sprite>("Sprite/" + name)->page;
    }

private:
    Json _index;
};

TEST_F(AtlasCacheTest, APageThatIsDrawnHalfLoadedComesOutWhole) {
    constexpr Vec2Int Size{1000, 1001};
    std::string pixels(size_t{Texture::BytesPerPixel} * Size.x * Size.y, '\0');
    // The pattern is irregular, so a band that is misplaced or loaded twice shows up in the
    // comparison.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<char>(i * i / 977);
    AddPage("noise", Size, pixels);
    KeepingDisplay display({720, 1280});
    AtlasCache cache(display);

    AtlasPage& page = Page("noise");
    cache.BeginDrawing();
    EXPECT_FALSE(page.HasTexture()) << "the first picture loads nothing ahead";
    // The second picture loads part of the page before anyone asks for it. Use must then finish
    // the rest at once, without repeating rows already written.
    cache.BeginDrawing();
    EXPECT_TRUE(page.HasTexture() && !page.IsLoaded());
    // Compared inside EXPECT_TRUE so that a failure does not print megabytes of pixels.
    EXPECT_TRUE(dynamic_cast<const KeepingDisplay::KeepingTexture&>(cache.Use(page)).bytes == pixels);
}

TEST_F(AtlasCacheTest, OverTheBudgetTheLongestUnusedPageGoesButNeverAResidentOrShownOne) {
    const std::string pixels(size_t{Texture::BytesPerPixel} * LargePage.x * LargePage.y, '\0');
    AddPage("resident", LargePage, pixels, true);
    for (const char* name : {"a", "b", "c"}) AddPage(name, LargePage, pixels);
    NullDisplay display({720, 1280});
    AtlasCache cache(display);
    const auto draw = [&](std::initializer_list<const char*> names) {
        cache.BeginDrawing();
        for (const char* name : names) cache.Use(Page(name));
    };

    // Resident, a and b fill the budget, so c forces one out. Resident has gone unused the longest
    // but is exempt, which leaves a.
    for (const char* name : {"resident", "a", "b", "b", "c"}) draw({name});
    EXPECT_FALSE(Page("a").HasTexture());
    EXPECT_TRUE(Page("resident").IsLoaded() && Page("b").IsLoaded());
    EXPECT_LE(Texture::TotalBytes(), AtlasCache::BudgetBytes);

    // With resident these make four pages, one too many, but all are in use. They survive the
    // next, empty picture as well; only the one after that brings the total back under the budget.
    draw({"b", "c", "a"});
    draw({});
    EXPECT_TRUE(Page("a").IsLoaded() && Page("b").IsLoaded() && Page("c").IsLoaded());
    draw({});
    EXPECT_LE(Texture::TotalBytes(), AtlasCache::BudgetBytes);
}

} // namespace
} // namespace Tolva::Platform
