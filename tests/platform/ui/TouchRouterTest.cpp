/*
 * Plays a finger against small screens and checks which control gets the touch, and what buttons,
 * toggles, text fields and scroll views make of it. Touches are pushed into the runtime's input
 * and take effect in the frame that follows. Clicks come back as names in the shared call log,
 * which a tap clears first, while plain finger moves add to it. The scroll tests build on the same
 * fixture with one fixed scene.
 */
#include "platform/RuntimeTest.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/TouchRouter.h"

namespace Tolva::Platform {
namespace {

// Half of a 720x1280 screen. Added to a world point it gives the screen point, as the world origin
// is in the middle and one unit is one pixel here.
constexpr Vec2 ScreenMiddle{360, 640};

class TouchRouterTest : public RuntimeTest {
protected:
    /// Its buttons note their names when clicked.
    SceneObject& MakeScreen(std::string_view json) {
        SceneObject& root = Make(json);
        // Inactive buttons are connected too, so one that is shown later in a test still reports
        // its clicks.
        for (Button* button : root.GetComponentsInChildren<Button>(Inactive::Include)) {
            button->onClick.Connect(*this, [this, button] { calls.push_back(button->Object().name); });
        }
        return root;
    }

    void Finger(TouchPhase phase, Vec2 worldPoint) {
        runtime.input.Push({phase, ScreenMiddle + worldPoint});
        Frames(1);
    }

    /// The name of the button clicked, else "blocked" or "through".
    std::string Tap(Vec2 worldPoint) {
        // Cleared here, so the result belongs to this tap alone. A test that checks the log after
        // a tap sees nothing from before it.
        calls.clear();
        Finger(TouchPhase::Began, worldPoint);
        Finger(TouchPhase::Ended, worldPoint);
        if (!calls.empty()) return calls.front();
        // No click can mean two things: something in the interface swallowed the touch, or it is
        // free for the game behind.
        return router.TookTouch() ? "blocked" : "through";
    }

    static Calls ReachableNames() {
        Calls names;
        for (const auto& found : TouchRouter::ReachableControls())
            names.push_back(found.control->Object().name);
        return names;
    }

    TouchRouter& router = TheTouchRouter();
};

TEST_F(TouchRouterTest, TheTopmostLayerTakesTheTouch) {
    SceneObject& popup = MakeScreen(R"({"Canvas": {"sortingOrder": 2}, "CanvasGroup": {}, "children": [
        {"name": "Dim", "Rect": {"stretch": true}, "Button": {}},
        {"Rect": {"size": 400}, "Image": {"blocksTouches": true}},
        {"name": "Ok", "Rect": {}, "Button": {}, "children": [{"Rect": {"size": 150}, "Image": {"blocksTouches": true}}]},
        {"Rect": {"stretch": true}, "Image": {}}]})");
    SceneObject& page =
        MakeScreen(R"({"name": "Play", "Canvas": {"sortingOrder": 1}, "Rect": {}, "Button": {}})");
    // 70 is outside Ok's own rect, which reaches 50, but inside its child image, which reaches 75.
    // A hit on a child counts for the button above it.
    EXPECT_EQ(Tap({70, 0}), "Ok");
    EXPECT_EQ(Tap({150, 0}), "blocked");
    EXPECT_EQ(Tap({300, 0}), "Dim");
    // The panel covers the middle of Dim, so its reachable point has to lie off centre; the next
    // tap proves that the point given really hits it. Play is fully covered by Dim and is missing.
    EXPECT_EQ(ReachableNames(), (Calls{"Dim", "Ok"}));
    EXPECT_EQ(Tap(TouchRouter::ReachableControls().front().screenPoint - ScreenMiddle), "Dim");

    // A group that is not interactable still stops touches, so the page below does not become
    // reachable.
    popup.GetComponent<CanvasGroup>()->interactable = false;
    EXPECT_EQ(Tap({}), "blocked");
    EXPECT_EQ(ReachableNames(), Calls{});

    // With equal sorting orders the canvas made later is on top.
    page.GetComponent<Canvas>()->sortingOrder = 2;
    EXPECT_EQ(Tap({}), "Play");

    popup.GetComponent<CanvasGroup>()->blocksTouches = false;
    EXPECT_EQ(Tap({300, 0}), "through");
    // A page scaled to nothing must not catch a touch that is far from it.
    page.SetScale(0);
    EXPECT_EQ(Tap({300, 0}), "through");
}

TEST_F(TouchRouterTest, ASmallControlTakesANearMissUnlessItHitsANeighbour) {
    MakeScreen(R"({"Canvas": {}, "children": [{"name": "Left", "Rect": {"size": 30}, "Button": {}},
                   {"name": "Right", "Rect": {"size": 30, "position": [40, 0]}, "Button": {}}]})");
    EXPECT_EQ(Tap({10, 0}), "Left");
    // Right spans 25 to 55, so this point is 20 off on both axes and still counts. 85 is 30 off
    // and does not. A point inside Left stays with Left.
    EXPECT_EQ(Tap({75, 35}), "Right");
    EXPECT_EQ(Tap({85, 0}), "through");
}

TEST_F(TouchRouterTest, AButtonSquashesAtOnceAndClicksOnlyWhenReleasedOnIt) {
    SceneObject& object = MakeScreen(R"({"name": "Ok", "Canvas": {}, "Rect": {}, "Button": {}})");
    Button& button = *object.GetComponent<Button>();
    std::uint32_t drawing = 0;
    const auto shownScale = [&] {
        // Each reading uses a new drawing number, so the pose read back is the one just made and
        // not that of an earlier drawing.
        button.OnPose(++drawing);
        return object.PoseFor(drawing).scale.x;
    };

    Finger(TouchPhase::Began, {});
    EXPECT_LT(shownScale(), 0.97);
    Finger(TouchPhase::Moved, {200, 0});
    Frames(30);
    // Sliding off the button releases the squash although the finger is still down.
    EXPECT_EQ(shownScale(), 1);
    Finger(TouchPhase::Ended, {200, 0});

    Finger(TouchPhase::Began, {});
    Finger(TouchPhase::Canceled, {});

    Finger(TouchPhase::Began, {});
    // Switching the button off in the middle of a press must cancel the click, so the check is
    // made on release too.
    button.interactable = false;
    Finger(TouchPhase::Ended, {});
    EXPECT_EQ(calls, Calls{});

    button.interactable = true;
    runtime.SetPaused(PauseReason::CoveredBySdk, true);
    EXPECT_EQ(Tap({}), "Ok");
    runtime.SetPaused(PauseReason::CoveredBySdk, false);

    Finger(TouchPhase::Began, {});
    // The router must let go of a pressed button that is destroyed, or the next two touches would
    // reach a dead object. The log still holds the one click from the tap above.
    object.Destroy();
    Finger(TouchPhase::Moved, {1, 0});
    Finger(TouchPhase::Ended, {});
    EXPECT_EQ(calls, Calls{"Ok"});
}

TEST_F(TouchRouterTest, AToggleReportsEachChangeOnce) {
    SceneObject& root =
        Make(R"({"Canvas": {}, "Rect": {}, "Toggle": {"on": "On"}, "children": [{"name": "On"}]})");
    Toggle& toggle = *root.GetComponent<Toggle>();
    toggle.onValueChanged.Connect(*this, [this](bool isOn) { calls.emplace_back(isOn ? "on" : "off"); });
    EXPECT_FALSE(root.Find("On")->IsActiveSelf());
    Tap({});
    EXPECT_TRUE(root.Find("On")->IsActiveSelf());
    // The tap has already turned it on, so this changes nothing and is not reported.
    toggle.SetIsOn(true);
    toggle.SetIsOn(false);
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_EQ(calls, (Calls{"on", "off"}));
}

TEST_F(TouchRouterTest, AFieldTakesWhatItAllowsWhileFocused) {
    SceneObject& root = Make(R"({"Canvas": {}, "Rect": {}, "Text": {},
                                 "TextField": {"label": ".", "digitsOnly": true, "characterLimit": 2}})");
    const auto afterTyping = [&](const std::string& keys) {
        runtime.input.PendingKeys().typed = keys;
        Frames(1);
        return root.GetComponent<Text>()->text;
    };
    // Typing before the field has focus is dropped.
    EXPECT_EQ(afterTyping("1"), "");
    Tap({});
    // The backspace finds an empty text, the sign, the letter and the broken byte are refused, and
    // the limit of 2 drops the 5. The literal is split because \xFF would otherwise take the
    // digits after it into the escape.
    EXPECT_EQ(afterTyping("\b-4é\xFF"
                          "25"),
              "42");
    root.GetComponent<TextField>()->digitsOnly = false;
    // A backspace removes a whole character and not one byte: 42, 4, 4あ, 4, 4한.
    EXPECT_EQ(afterTyping("\bあ\b한"), "4한");
    Tap({300, 0});
    EXPECT_EQ(afterTyping("\b"), "4한");
}

class ScrollRectTest : public TouchRouterTest {
protected:
    // The content hangs from the top edge of the view, so its y is the distance scrolled: 0 at the
    // top, 1600 - 400 = 1200 at the end.
    float Scrolled() const { return scroll.content->AnchoredPosition().y; }

    /// Ten frames of dragging from the middle, without lifting.
    void DragBy(float distance) {
        Finger(TouchPhase::Began, {});
        for (int step = 1; step <= 10; ++step)
            Finger(TouchPhase::Moved, {0, distance * static_cast<float>(step) / 10});
    }

    SceneObject& root = MakeScreen(R"({"Canvas": {}, "children": [
        {"name": "View", "Rect": {"size": 400}, "ClipMask": {},
         "ScrollRect": {"content": "Content", "verticalScrollbar": "../Bar"}, "children": [
            {"name": "Content", "Rect": {"anchor": [0.5, 1], "pivot": [0.5, 1], "size": [400, 1600]}, "Stack": {}, "children": [
                {"name": "First", "Rect": {"size": [400, 800]}, "Button": {}},
                {"name": "Last", "Rect": {"size": [400, 800]}, "Button": {}}]}]},
        {"name": "Bar", "Rect": {"position": [300, 0], "size": [20, 400]}, "ScrollBar": {}}]})");
    // Must stay below root, since members are initialised in the order they are declared.
    ScrollRect& scroll = *root.FindComponent<ScrollRect>("View");
};

TEST_F(ScrollRectTest, AShortMoveClicksAndALongOneScrolls) {
    // A move of exactly the threshold is still a click.
    DragBy(static_cast<float>(router.dragThreshold));
    Finger(TouchPhase::Ended, {0, static_cast<float>(router.dragThreshold)});
    EXPECT_EQ(Scrolled(), 0);

    DragBy(100);
    // Holding still before lifting lets the speed die away, so the content stops where the finger
    // left it.
    Frames(30);
    Finger(TouchPhase::Ended, {0, 100});
    Frames(30);
    EXPECT_NEAR(Scrolled(), 100, 0.1);
    EXPECT_EQ(calls, Calls{"First"});
    // First reaches down to -500 here, but the view is clipped at -200. Last starts at -500 and so
    // cannot be reached.
    EXPECT_EQ(Tap({0, -300}), "through");
    EXPECT_EQ(ReachableNames(), Calls{"First"});
}

TEST_F(ScrollRectTest, AFlickCoastsAndATouchCatchesItWithoutClicking) {
    DragBy(200);
    Finger(TouchPhase::Ended, {0, 200});
    Frames(10);
    // The finger moved 20 units a frame, and the content must carry on well past the 200 it was
    // dragged.
    EXPECT_GT(Scrolled(), 300);
    EXPECT_EQ(Tap({}), "blocked");
    const float caught = Scrolled();
    Frames(10);
    EXPECT_EQ(Scrolled(), caught);
}

TEST_F(ScrollRectTest, TheContentComesToRestWithinItsEnds) {
    DragBy(-200);
    // Past the end the content follows the finger only in part, then springs back once released.
    EXPECT_NEAR(Scrolled(), -100, 50);
    Finger(TouchPhase::Ended, {0, -200});
    Frames(90);
    EXPECT_EQ(Scrolled(), 0);

    // The wheel acts where the pointer is, so the pointer is put over the view first, without a
    // press.
    runtime.input.Push({TouchPhase::Moved, ScreenMiddle});
    runtime.input.PendingKeys().wheel = -100;
    Frames(240);
    EXPECT_NEAR(Scrolled(), 1200, 2);
    EXPECT_EQ(ReachableNames(), Calls{"Last"});

    // Content shorter than the view has nowhere to scroll and returns to the top.
    scroll.content->SetSizeDelta({400, 100});
    Frames(90);
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ScrollRectTest, TheBarAndTheContentFollowEachOther) {
    std::vector<float> reported;
    // One frame runs before connecting, so that only changes made by the test are recorded.
    Frames(1);
    scroll.onValueChanged.Connect(*this, [&](Vec2 position) { reported.push_back(position.y); });
    scroll.SetVerticalNormalizedPosition(0);
    Frames(3);
    EXPECT_EQ(Scrolled(), 1200);
    EXPECT_EQ(scroll.verticalScrollbar->Value(), 0);
    Tap({300, 0});
    // Position 0 is the bottom end. A tap on the middle of the bar gives 0.5, and the idle frames
    // between add no repeats.
    EXPECT_EQ(reported, (std::vector{0.0F, 0.5F}));
}

} // namespace
} // namespace Tolva::Platform
