/*
 * Writes small source trees, runs the content build on them and checks both its output files and
 * its messages. The build writes into the runtime's first content folder, so a test can load the
 * results as assets straight away.
 */
#include "platform/RuntimeTest.h"
#include "platform/content/ContentTool.h"
#include "platform/render/Bounds.h"
#include "platform/render/Sprite.h"

namespace Tolva::Platform {
namespace {

namespace fs = std::filesystem;

class ContentToolTest : public RuntimeTest {
protected:
    ToolRun Build() { return BuildContent(source.Path(), content.Path()); }
    bool Built(std::string_view file) const { return fs::exists(content.Path() / file); }

    TempFolder source;
};

TEST_F(ContentToolTest, PacksOneAtlasForEachFolderAndOneForEachBackground) {
    // The stroke-width in front must not be taken for the width.
    source.Write(
        "Sprite/A/one.svg",
        PlainSvg(R"(stroke-width="3" width="40" height="20" data-pivot="0 1" data-slice="1 2 3 4")"));
    // Only the real root element counts, not the one in the comment, and single quotes and a px
    // unit are understood. The nested folder deep belongs to the atlas of A.
    source.Write("Sprite/A/deep/two.svg", "<!-- <svg width='1'> -->" + PlainSvg("width='10px' height='10'"));
    for (const std::string name : {"B/one", "Backgrounds/day", "Backgrounds/night"}) {
        source.Write("Sprite/" + name + ".svg", PlainSvg(R"(width="10" height="10")"));
    }
    ASSERT_TRUE(Build().succeeded);

    const auto load = [](const std::string& name) { return TheAssets().Load<Sprite>("Sprite/" + name); };
    const auto one = load("A/one");
    EXPECT_EQ(one->size, (Vec2{40, 20}));
    EXPECT_EQ(one->pivot, (Vec2{0, 1}));
    EXPECT_EQ(one->slice, (Borders{1, 2, 3, 4}));
    EXPECT_EQ(one->page, load("A/deep/two")->page);
    // Sprites that share a page must lie apart on it.
    EXPECT_FALSE(Overlap(BoundsOf(one->uv, {}), BoundsOf(load("A/deep/two")->uv, {})));
    EXPECT_NE(one->page, load("B/one")->page);
    EXPECT_NE(load("Backgrounds/day")->page, load("Backgrounds/night")->page);
    EXPECT_EQ(load("A/none"), nullptr);
}

// A repeated build with nothing to do stays silent. A changed source costs one step, and a deleted
// output is made again although its source is the same. Outputs whose source has gone are removed,
// but foreign.json stays because the build never made it.
TEST_F(ContentToolTest, RedoesOnlyWhatChangedAndRemovesOnlyWhatItMade) {
    source.Write("Levels/1.json", "{}");
    source.Write("Levels/2.json", "{}");
    source.Write("Sprite/A/one.svg", PlainSvg(R"(width="4" height="4")"));
    content.Write("Levels/foreign.json", "{}");
    ASSERT_TRUE(Build().succeeded);
    ASSERT_TRUE(Built("Sprite/A.0.rgba.zst"));
    EXPECT_EQ(Build().output, "");

    source.Write("Levels/1.json", "[1]");
    EXPECT_EQ(Build().output, "tolva-content: 1 steps run\n");
    EXPECT_EQ(ReadFile(content.Path() / "Levels/1.json"), "[1]");

    fs::remove(content.Path() / "Levels/1.json");
    fs::remove(source.Path() / "Levels/2.json");
    fs::remove_all(source.Path() / "Sprite");
    ASSERT_TRUE(Build().succeeded);
    EXPECT_TRUE(Built("Levels/1.json"));
    EXPECT_FALSE(Built("Levels/2.json"));
    EXPECT_FALSE(Built("Sprite/A.0.rgba.zst"));
    EXPECT_TRUE(Built("Levels/foreign.json"));
}

// Each text breaks one rule; for instance, slices of 3 and 3 need 6 units of a picture that has 4.
// The message must begin with the file and contain the cause.
TEST_F(ContentToolTest, NamesABrokenFileEveryTimeUntilItIsGone) {
    const struct {
        std::string file;
        std::string text;
        std::string cause;
    } cases[] = {
        {"Levels/1.json", "{,}", "line 1"},
        {"Fonts/Lost.json", R"({"faces": ["NoSuchFace.ttf"]})", "not installed"},
        {"Sprite/A/x.svg", PlainSvg(R"(viewBox="0 0 4 4")"), "width and a height"},
        {"Sprite/A/x.svg", PlainSvg(R"(width="4" height="4" data-pivot="1")"), "data-pivot"},
        {"Sprite/A/x.svg", PlainSvg(R"(width="4" height="4" data-slice="3 0 3 0")"), "do not fit"},
        {"Sprite/A/x.svg", PlainSvg(R"(width="3000" height="4")"), "data-scale"},
        {"Sprite/A/x.svg", R"(<svg width="4" height="4"><feDropShadow/></svg>)", "feDropShadow"},
        {"Sprite/A/x.svg", R"(<svg width="4" height="4"><g></svg>)", "rsvg-convert"},
    };
    for (const auto& [file, text, cause] : cases) {
        source.Write(file, text);
        // The second attempt has unchanged input, so it shows that a failed step is not remembered
        // as done.
        for (int attempt = 0; attempt < 2; ++attempt) {
            const ToolRun run = Build();
            EXPECT_FALSE(run.succeeded) << text;
            EXPECT_TRUE(run.output.starts_with("tolva-content: error: " + file)) << run.output;
            EXPECT_NE(run.output.find(cause), std::string::npos) << run.output;
        }
        // A broken file left behind would fail the next case under the wrong name, and the last
        // build as well.
        fs::remove(source.Path() / file);
    }
    EXPECT_TRUE(Build().succeeded);
}

} // namespace
} // namespace Tolva::Platform
