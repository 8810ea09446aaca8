/*
 * Works out by hand where rects should land in world units, with the origin in the middle of the
 * screen, and compares that with the scene built from JSON. Except after a stack loses a child, no
 * frame runs before a position is read, so the layout has to be right on demand.
 */
#include "platform/RuntimeTest.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Tolva::Platform {
namespace {

using LayoutTest = RuntimeTest;

Vec2 PlaceOf(const SceneObject& root, std::string_view path) {
    return root.Find(path)->WorldPosition().XY();
}

TEST_F(LayoutTest, AnchorsFollowTheEdgesOfEveryScreenWithoutAFrame) {
    // The default canvas keeps at least 720 by 1280 units in view. 1080x2340 shows 2340 / 1.5 =
    // 1560 units of height, half of it 780; the wider 1536x2048 shows 1536 / 1.6 = 960 of width,
    // half of it 480.
    const std::pair<Vec2Int, Vec2> topRightCorners[] = {
        {{720, 1280}, {360, 640}}, {{1080, 2340}, {360, 780}}, {{1536, 2048}, {480, 640}}};
    for (const auto& [screen, corner] : topRightCorners) {
        runtime.device.screenSize = screen;
        const SceneObject& root = Make(R"({"Canvas": {}, "children": [
            {"name": "Bar", "active": false, "Rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1]},
             "children": [{"name": "Plain", "children": [{"name": "Icon", "Rect": {"anchor": [1, 0], "position": [-10, 5]}}]}]}]})");
        // Bar states no height and gets 100, so Icon is at -100 + 5 = -95 from the top edge. Plain
        // has no Rect, yet Bar's edges must still reach Icon, even while Bar is inactive.
        EXPECT_NEAR((PlaceOf(root, "Bar/Plain/Icon") - (corner + Vec2{-10, -95})).Length(), 0, 0.01);
    }
}

TEST_F(LayoutTest, ChangesOfSizeAndParentReachTheChildrenAtOnce) {
    SceneObject& root = Make(R"({"Canvas": {}, "children": [
        {"name": "Wide", "Rect": {"size": [600, 100]}},
        {"name": "Bar", "Rect": {"size": [100, 20], "pivot": [0, 0.5]},
         "children": [{"name": "Tip", "Rect": {"anchor": [1, 0.5], "position": [3, 0]}}]}]})");
    root.FindComponent<RectTransform>("Bar")->SetSizeDelta({200, 20});
    EXPECT_EQ(PlaceOf(root, "Bar/Tip"), (Vec2{203, 0}));

    SceneObject& tip = *root.Find("Bar/Tip");
    // The clone keeps its offset of 3 from the right edge of Wide, at 300. Keep::World keeps the
    // place instead and rewrites the offset: 203 - 300 = -97.
    EXPECT_EQ(tip.Clone(root.Find("Wide")).WorldPosition().x, 303);
    tip.SetParent(root.Find("Wide"), Keep::World);
    EXPECT_EQ(tip.WorldPosition().x, 203);
    EXPECT_EQ(tip.GetComponent<RectTransform>()->AnchoredPosition().x, -97);
}

TEST_F(LayoutTest, ACanvasMatchesTheWidthOrTheHeightAndStillCoversTheScreen) {
    runtime.device.screenSize = {1536, 2048};
    SceneObject& root = Make(R"({"Canvas": {}, "Rect": {"stretch": true},
                                 "children": [{"name": "Corner", "Rect": {"anchor": [1, 1]}}]})");
    // Matching the width gives 2048 / (1536 / 720) = 960 units of height. The canvas changes its
    // own units only; its corner stays put in the world.
    for (const auto& [match, size] : {std::pair{0.0F, Vec2{720, 960}}, {1.0F, {960, 1280}}}) {
        root.GetComponent<Canvas>()->ScaleWithScreen({720, 1280}, match);
        EXPECT_NEAR((root.GetComponent<RectTransform>()->Size() - size).Length(), 0, 0.01);
        EXPECT_NEAR((PlaceOf(root, "Corner") - Vec2{480, 640}).Length(), 0, 0.01);
    }
}

TEST_F(LayoutTest, AStackLinesUpItsActiveChildren) {
    SceneObject& row =
        Make(R"({"Rect": {"size": [400, 100]}, "Stack": {"direction": "right", "spacing": 10, "cell": 50},
                                "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}]})");
    // The row is centred: 3 * 50 + 2 * 10 = 170 wide, so A is at -85 + 25 = -60. With B inactive
    // it is 110 wide and closes the gap.
    EXPECT_EQ(PlaceOf(row, "A").x, -60);
    row.Find("B")->SetActive(false);
    Frames(1);
    EXPECT_EQ(PlaceOf(row, "A").x, -30);
    EXPECT_EQ(PlaceOf(row, "C").x, 30);

    SceneObject& column =
        Make(R"({"Rect": {"pivot": [0.5, 1]}, "Stack": {"spacing": 10, "padding": 5, "fit": true},
        "children": [{"name": "A", "Rect": {"size": 40}}, {"name": "B", "Rect": {"size": 80, "pivot": 0}}]})");
    // Padding, cells and spacing add up: 5 + 40 + 10 + 80 + 5 = 140.
    EXPECT_EQ(column.GetComponent<RectTransform>()->Size().y, 140);
    EXPECT_EQ(PlaceOf(column, "A"), (Vec2{0, -25}));
    // B is placed by its lower left corner, because its pivot is 0: 5 + 40 + 10 + 80 = 135 below
    // the top.
    EXPECT_EQ(PlaceOf(column, "B"), (Vec2{-40, -135}));
}

} // namespace
} // namespace Tolva::Platform
