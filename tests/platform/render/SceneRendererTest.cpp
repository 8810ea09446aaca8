/*
 * Draws small scenes through SceneRenderer and checks what reaches the display. SetUp builds three
 * sprites into the content folder, and each test makes its scene from JSON and draws it. Most
 * tests then read the quads that RecordingDisplay kept from the latest frame, or the renderer's
 * own counts. The last test renders offscreen instead and compares the colours in a screenshot.
 */
#include <stb/stb_image.h>

#include "platform/Presentation.h"
#include "platform/RuntimeTest.h"
#include "platform/content/ContentTool.h"
#include "platform/render/NullDisplay.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/Camera.h"

namespace Tolva::Platform {
namespace {

class RecordingDisplay : public NullDisplay {
public:
    struct Quad {
        Vertex bottomLeft;
        Vertex topRight;
        std::optional<PixelRect> clip;
    };

    using NullDisplay::NullDisplay;

    std::optional<Vec2Int> BeginFrame() override {
        // Cleared before the minimised check, so a frame that is skipped leaves an empty list and
        // not the quads of the frame before.
        quads.clear();
        return minimised ? std::nullopt : NullDisplay::BeginFrame();
    }
    void DrawQuads(const Texture& /*texture*/, std::span<const Vertex> vertices,
                   const std::optional<PixelRect>& clip) override {
        // Each quad is four vertices in a row. Vertices 0 and 2 are opposite corners, which is
        // enough to describe an upright rectangle.
        for (size_t i = 0; i < vertices.size(); i += 4) quads.push_back({vertices[i], vertices[i + 2], clip});
    }

    bool minimised = false;
    std::vector<Quad> quads;
};

class SceneRendererTest : public RuntimeTest {
protected:
    void SetUp() override {
        const TempFolder source;
        source.Write("Sprite/A/white.svg", PlainSvg(R"(width="20" height="20")"));
        source.Write("Sprite/A/red.svg", PlainSvg(R"(width="20" height="20")", "#ff000080"));
        source.Write("Sprite/B/frame.svg", PlainSvg(R"(width="20" height="20" data-slice="2 4 6 8")"));
        ASSERT_TRUE(BuildContent(source.Path(), content.Path()).succeeded);
    }

    /// The test's graphics carry their number in the red channel.
    std::vector<int> DrawnNumbers() {
        renderer.Draw();
        std::vector<int> numbers;
        numbers.reserve(display.quads.size());
        for (const auto& quad : display.quads) numbers.push_back(quad.bottomLeft.color[0]);
        return numbers;
    }

    // Declared before the renderer, which is given a reference to it: members are built in this
    // order and destroyed in reverse.
    RecordingDisplay display{{720, 1280}};
    SceneRenderer renderer{display};
};

TEST_F(SceneRendererTest, OrdersCamerasAndCanvasesThenDepthsThenTheTree) {
    // Each red channel holds the graphic's expected place in the drawing order. The Board camera
    // draws 1 to 3: number 1 lies farthest away, at z 5 + 1 = 6, and 2 precedes its child 3 at the
    // same z of 5. The canvas with a depth of 1.5 is sorted among the cameras and gives 4, and the
    // Overlay camera gives 5. Canvases with a sorting order come last. Within one, the tree
    // decides: 6 at z -9 precedes 7 at z 9, which farthest-first order would swap.
    SceneObject& root = Make(R"({"children": [
        {"Canvas": {"sortingOrder": 2}, "Image": {"sprite": "A/white", "color": "#080000"}},
        {"Canvas": {"sortingOrder": 1}, "children": [
            {"position": [0, 0, -9], "Image": {"sprite": "A/white", "color": "#060000"}},
            {"position": [0, 0, 9], "Image": {"sprite": "B/frame", "color": "#070000", "borderScale": 0}}]},
        {"Canvas": {"depth": 1.5}, "Image": {"sprite": "A/white", "color": "#040000"}},
        {"name": "Board", "Camera": {"depth": 1}},
        {"Camera": {"depth": 3, "layer": "Overlay"}},
        {"layer": "Overlay", "children": [{"Sprite": {"sprite": "A/white", "color": "#050000"}}]},
        {"position": [0, 0, 5], "Sprite": {"sprite": "A/white", "color": "#020000"}, "children": [
            {"Sprite": {"sprite": "A/white", "color": "#030000"}},
            {"position": [0, 0, 1], "Sprite": {"sprite": "A/white", "color": "#010000"}}]},
        {"hidden": true, "children": [{"Sprite": {"sprite": "A/white"}}]},
        {"active": false, "Sprite": {"sprite": "A/white"}},
        {"position": [400, 0], "Sprite": {"sprite": "A/white"}}]})");
    // The hidden, the inactive and the far-off sprite must add no quad. With a borderScale of 0
    // the sliced frame is a single quad, so 7 appears once.
    EXPECT_EQ(DrawnNumbers(), (std::vector{1, 2, 3, 4, 5, 6, 7, 8}));

    // Moves the Board camera from below the canvas at 1.5 to above it, yet still under the Overlay
    // camera at 3, so only 4 changes places.
    root.FindComponent<Camera>("Board")->depth = 2;
    EXPECT_EQ(DrawnNumbers(), (std::vector{4, 1, 2, 3, 5, 6, 7, 8}));
}

TEST_F(SceneRendererTest, SharesDrawCallsAcrossBlendsAndAroundWhatDoesNotOverlap) {
    SceneObject& root = Make(R"({"Camera": {}, "children": [
        {"Sprite": {"sprite": "A/white"}},
        {"Sprite": {"sprite": "A/red", "additive": true}},
        {"name": "Between", "position": [100, 0], "Sprite": {"sprite": "B/frame"}},
        {"Sprite": {"sprite": "A/white"}}]})");
    renderer.Draw();
    // Between lies clear of the sprites at the origin, so the last white one can join the first
    // call although it comes later in the tree. That makes one call for the A sprites, normal and
    // additive together, and one for B.
    EXPECT_EQ(renderer.DrawCalls(), 2);

    // Now Between overlaps the others, and joining the A sprites across it would change the
    // picture. The order A, B, A needs three calls.
    root.Find("Between")->localPosition = {};
    renderer.Draw();
    EXPECT_EQ(renderer.DrawCalls(), 3);
}

TEST_F(SceneRendererTest, KeepsNineSliceBordersAndShrinksThemWhenTheyDoNotFit) {
    Make(R"({"Canvas": {}, "Rect": {"size": [100, 6]}, "Image": {"sprite": "B/frame"}})");
    renderer.Draw();
    // The borders are 2 left, 4 top, 6 right and 8 bottom. Across, 2 + 6 fits into 100 and stays
    // as it is. Down, 4 + 8 = 12 must fit into 6, so both are halved to 2 and 4. Nothing is left
    // for the middle row, which leaves 3 columns by 2 rows, 6 quads. The first is the bottom left
    // corner, 2 wide and 4 high; y grows downwards here.
    ASSERT_EQ(display.quads.size(), 6U);
    EXPECT_EQ(display.quads.front().bottomLeft.position, (Vec2{310, 643}));
    EXPECT_EQ(display.quads.front().topRight.position, (Vec2{312, 639}));
    EXPECT_EQ(display.quads.back().bottomLeft.position, (Vec2{404, 639}));
    EXPECT_EQ(display.quads.back().topRight.position, (Vec2{410, 637}));
}

TEST_F(SceneRendererTest, GroupsAndMasksActOnTheirOwnObjectAndNest) {
    Make(
        R"({"Canvas": {}, "Image": {}, "Rect": {"size": [200, 200]}, "CanvasGroup": {"alpha": 0.5}, "ClipMask": {},
             "children": [{"Rect": {"position": [100, 100]}, "ClipMask": {}, "Image": {}, "opacity": 0.5}]})");
    // The group's alpha reaches its own image, 255 * 0.5 rounded to 128, and multiplies with the
    // child's opacity: 255 * 0.25 rounded to 64.
    EXPECT_EQ(DrawnNumbers(), (std::vector{128, 64}));
    EXPECT_EQ(display.quads[0].clip, (PixelRect{260, 540, 200, 200}));
    // The child is centred on the top right corner of the parent's mask, at (460, 540). Its own
    // mask is cut by the parent's, which leaves 50 by 50 pixels.
    EXPECT_EQ(display.quads[1].clip, (PixelRect{410, 540, 50, 50}));
}

TEST_F(SceneRendererTest, APageIsLoadedWhenFirstDrawnAndGoesWithItsSprites) {
    // The total covers textures from elsewhere too, so the test compares with this starting value
    // and not with zero.
    const std::int64_t before = Texture::TotalBytes();
    SceneObject& root = Make(R"({"Camera": {}, "Sprite": {"sprite": "A/white"}})");
    display.minimised = true;
    renderer.Draw();
    EXPECT_EQ(renderer.Drawings(), 0);
    EXPECT_EQ(Texture::TotalBytes(), before);

    display.minimised = false;
    renderer.Draw();
    EXPECT_GT(Texture::TotalBytes(), before);

    root.Destroy();
    // Destroy takes effect only when a frame runs. Until then the object still holds its sprite,
    // and ReleaseUnused would find the page in use.
    Frames(1);
    TheAssets().ReleaseUnused();
    EXPECT_EQ(Texture::TotalBytes(), before);
}

TEST_F(SceneRendererTest, TextLosesNoGlyphWhenTheGlyphCacheOverflows) {
    Make(R"({"Canvas": {}, "Rect": {"stretch": true},
             "Text": {"size": 170, "text": "あいうえおかきくけこさしすせそたちつてとなにぬね", "outline": 2}})");
    renderer.Draw();
    // The text has 24 characters, and with an outline each one takes two quads. A glyph dropped
    // when the cache fills up would lower the count.
    EXPECT_EQ(display.quads.size(), 48U);
    EXPECT_GT(renderer.DrawCalls(), 1);
}

/// Draws for real, and gives the colours along the middle row that differ from their left neighbour's.
std::vector<int> ColorsAcrossTheScreen(const std::filesystem::path& file) {
    InstallPresentation(Presentation::Offscreen);
    if (!Runtime::Get<SceneRenderer>().SaveScreenshot(file)) return {};
    Vec2Int size;
    const stbi_uc* pixels = stbi_load(file.c_str(), &size.x, &size.y, nullptr, STBI_rgb);
    std::vector<int> colors;
    for (int x = 0; x < size.x; ++x) {
        const stbi_uc* pixel = pixels + (size.y / 2 * size.x + x) * STBI_rgb;
        const int color = pixel[0] << 16 | pixel[1] << 8 | pixel[2];
        // A run of equal pixels is kept as one entry, so the result lists the colours in order
        // whatever their widths.
        if (colors.empty() || colors.back() != color) colors.push_back(color);
    }
    return colors;
}

TEST_F(SceneRendererTest, TilesMeetWithoutSeamsAndBothBlendsAreRight) {
    Make(R"({"Camera": {}, "children": [
        {"position": [0.3, 0], "Sprite": {"sprite": "A/white", "size": [400, 40], "color": "#0000ff"}},
        {"position": [-60.3, 0], "Sprite": {"sprite": "A/red"}},
        {"position": [-40.3, 0], "Sprite": {"sprite": "A/red"}},
        {"position": [60, 0], "Sprite": {"sprite": "A/red", "additive": true}}]})");
    // The red sprite has an alpha of 128/255. Blended over blue it gives 0x80007f; added to blue
    // it leaves the blue whole, 0x8000ff. The two red tiles are 20 wide and meet at -50.3, between
    // pixels. A gap would show 0x0000ff between them and an overlap a stronger red, and either
    // would add entries to the list.
    const std::vector expected{0x000000, 0x0000ff, 0x80007f, 0x0000ff, 0x8000ff, 0x0000ff, 0x000000};

    // In a process of its own that skips the leak check, because the graphics driver leaks.
    const auto drawAndCompare = [&] {
        const std::vector<int> colors = ColorsAcrossTheScreen(content.Path() / "shot.png");
        // The parent process sees only the exit code, so the colours go to the error stream, which
        // the test prints on failure.
        for (const int color : colors) std::cerr << std::hex << color << ' ';
        std::_Exit(colors == expected ? EXIT_SUCCESS : EXIT_FAILURE);
    };
    EXPECT_EXIT(drawAndCompare(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

} // namespace
} // namespace Tolva::Platform
