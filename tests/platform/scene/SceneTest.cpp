/*
 * Builds objects from JSON templates and checks how they live, load, refer to each other, move and
 * get picked, and how assets are shared. The Probe component writes each of its hooks into a log
 * that belongs to the Scenes fixture, and TakeCalls empties that log between steps. Several
 * effects are put off until a frame runs, so the tests call Frames before they look for them.
 */
#include "platform/RuntimeTest.h"
#include "platform/scene/BoxCollider.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Scene.h"

namespace Tolva::Platform {
namespace {

/// Notes every hook as "<object>.<hook>".
class Probe : public Behaviour {
public:
    // Shared by all probes. The fixture points it at its own log before a Probe can be made,
    // because Note writes through it unchecked.
    static inline Calls* calls = nullptr;

    Ref<Probe> partner;
    Color color;
    int number = 0;

private:
    void Note(const char* hook) const { calls->push_back(Object().name + "." + hook); }

    // The names read here are the ones a template may use for a Probe: a misspelt "numbr" is
    // reported as an unknown field.
    void Load(const Fields& fields) override {
        fields.Read("partner", partner);
        fields.Read("color", color);
        fields.Read("number", number);
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFixedStep(float) override { Note("step"); }
    void OnFrame(float) override { Note("frame"); }
    void OnLateFrame(float) override { Note("late"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

class Scenes : public RuntimeTest {
protected:
    Scenes() {
        Probe::calls = &calls;
        Runtime::Get<ComponentRegistry>().Add<Probe>("Probe");
    }

    // Leaves the log empty, so each expectation covers only the hooks since the one before.
    Calls TakeCalls() { return std::exchange(calls, {}); }
};

TEST_F(Scenes, HooksFollowTheLifeOfAnObject) {
    const Ref object =
        &Make(R"({"name": "a", "Probe": {}, "children": [{"name": "b", "active": false, "Probe": {}}]})");
    // Children are created before their parent. The inactive b is created but not enabled, and
    // OnStart waits for the first frame.
    EXPECT_EQ(TakeCalls(), (Calls{"b.create", "a.create", "a.enable"}));
    Frames(1);
    EXPECT_EQ(TakeCalls(), (Calls{"a.start", "a.step", "a.frame", "a.late"}));

    // The two reasons overlap. The pause is told once, when the first reason is set, and the
    // resume once, when the last is cleared. No frame hook runs in the three frames between.
    runtime.SetPaused(PauseReason::CoveredBySdk, true);
    runtime.SetPaused(PauseReason::Background, true);
    runtime.SetPaused(PauseReason::CoveredBySdk, false);
    Frames(3);
    runtime.SetPaused(PauseReason::Background, false);
    EXPECT_EQ(TakeCalls(), (Calls{"a.pause", "a.resume"}));

    const Ref child = object->Child(0);
    object->Destroy();
    // A second Destroy changes nothing: the log below has one a.destroy.
    object->Destroy();
    EXPECT_TRUE(object);
    Frames(1);
    // The object still lives through the frame in which it goes. Destruction runs from parent to
    // child, the reverse of creation, and b gets no disable because it was never enabled.
    EXPECT_EQ(TakeCalls(), (Calls{"a.step", "a.frame", "a.late", "a.disable", "a.destroy", "b.destroy"}));
    EXPECT_FALSE(object || child);
}

TEST_F(Scenes, ALoadKeepsOnlyTheSurvivors) {
    content.Write(
        "Scenes/One.json",
        R"({"children": [{"name": "kept", "Probe": {"partner": "../lost"}}, {"name": "lost", "Probe": {}}]})");
    content.Write("Scenes/Two.json", R"({"children": [{"name": "new", "tag": "Fresh"}]})");
    runtime.Start("One");
    auto* kept = TheScene().FindComponent<Probe>();
    kept->Object().survivesSceneLoads = true;
    ASSERT_TRUE(kept->partner);

    kept->StartRoutine(TheScene().LoadAsync("Two"));
    Frames(2);
    EXPECT_EQ(TheScene().Name(), "Two");
    // The partner went with the first scene, and the reference turns false instead of pointing at
    // a destroyed object.
    EXPECT_FALSE(kept->partner);
    EXPECT_TRUE(TheScene().FindWithTag("Fresh"));
    EXPECT_EQ(TheScene().CountObjects(), 2);
}

TEST_F(Scenes, IncludesTakeOverridesAndClonesBindTheirOwnFields) {
    // The including template sets the number of the Kit's own Probe to 3 and that of Inner/Label
    // to 4. Fields it leaves out, such as color and partner, must keep the values given here.
    content.Write("Kit.json", R"({"scale": 2, "Probe": {"number": 1, "partner": "Inner/Label"},
        "children": [{"name": "Inner", "children": [{"name": "Label", "Probe": {"number": 2, "color": "#ff000080"}}]}]})");
    SceneObject& screen = Make(R"({"children": [{"include": "Kit", "Probe": {"number": 3},
        "override": {"Inner/Label": {"Probe": {"number": 4}}}, "children": [{"name": "Extra"}]}]})");

    const SceneObject& copy = screen.Find("Kit")->Clone(nullptr);
    const auto* probe = copy.GetComponent<Probe>();
    EXPECT_EQ(copy.localScale.x, 2);
    EXPECT_TRUE(copy.Find("Extra"));
    EXPECT_EQ(probe->number, 3);
    // The path starts at the copy itself. A reference still bound to the original would have the
    // screen's name in front.
    EXPECT_EQ(probe->partner->Object().FullPath(), "Kit/Inner/Label");
    EXPECT_EQ(probe->partner->number, 4);
    EXPECT_EQ(probe->partner->color, (Color{1, 0, 0, 128.0F / 255}));
}

TEST_F(Scenes, BrokenTemplatesNameTheFileAndThePlace) {
    content.Write("Loop.json", R"({"children": [{"include": "Loop"}]})");
    content.Write("Plain.json", "{}");
    // Make numbers its templates in turn, and the first three cases expect Test1 to Test3, so a
    // new case belongs after them.
    const std::pair<const char*, const char*> cases[] = {
        {"{\n oops", "Test1.json: parse error at line 2"},
        {R"({"children": [{"name": "x", "Prob": {}}]})", R"(Test2.json: Test2/x: unknown component "Prob")"},
        {R"({"Probe": {"numbr": 1}})", R"(Test3: Probe: unknown field "numbr")"},
        {R"({"Probe": {"number": "1"}})", R"("number": expected a whole number)"},
        {R"({"Probe": {"partner": "y"}})", R"("partner": there is no object "y")"},
        {R"({"Probe": {"partner": ".."}})", R"(".." has no Tolva.Platform.)"},
        {R"({"postion": [1, 2]})", R"(unknown field "postion")"},
        {R"({"include": "Nowhere"})", R"(cannot include "Nowhere")"},
        {R"({"include": "../Plain"})", "cannot include"},
        {R"({"include": "Loop"})", R"(Loop.json: "Loop" includes itself)"},
        {R"({"include": "Plain", "override": {"z": {}}})", R"(there is no "z" to override)"},
        {R"({"Animator": {"states": {"A": {"tracks": {"Body": {"x": 1}}}}}})",
         R"("A": there is no object "Body")"},
    };
    for (const auto& [json, expected] : cases) {
        try {
            Make(json);
            ADD_FAILURE() << "accepted " << json;
        } catch (const ContentError& error) {
            // Looks for the expected words anywhere in the message, so a case can give only the
            // part that matters to it.
            EXPECT_NE(std::string_view(error.what()).find(expected), std::string_view::npos) << error.what();
        }
    }
}

TEST_F(Scenes, TransformsInvertIn2DAndDepthsAddUp) {
    SceneObject& parent = Make(
        R"({"position": [10, 0, 5], "rotation": 90, "scale": 2, "children": [{"name": "c", "position": [1, 0, -2]}]})");
    // A z scale of zero must not matter: depths are only added, and the inverse is taken in x and
    // y alone.
    parent.localScale.z = 0;
    SceneObject& child = *parent.Child(0);
    const auto expectAt = [&](Vec3 expected) {
        EXPECT_NEAR((child.WorldPosition() - expected).XY().Length(), 0, 1e-4);
        EXPECT_EQ(child.WorldPosition().z, expected.z);
    };
    // The child's (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2) and moved by 10 to
    // (10, 2). Its depth is 5 - 2 = 3.
    expectAt({10, 2, 3});
    child.SetWorldPosition({4, 4, 4});
    expectAt({4, 4, 4});
    child.SetParent(nullptr, Keep::World);
    expectAt({4, 4, 4});
    // With its world placement kept, the child takes over the rotation and scale it had from its
    // parent.
    EXPECT_NEAR(child.localRotation, 90, 1e-3);
    EXPECT_NEAR(child.localScale.x, 2, 1e-4);
    // A vector without length stays zero, where a plain division would give NaN.
    EXPECT_EQ(Vec2{}.Normalized(), Vec2{});
}

TEST_F(Scenes, ATouchPicksTheNearestLiveColliderThroughTheCamera) {
    runtime.device.screenSize = {1080, 2340};
    const auto& camera = SceneObject::Create("camera").AddComponent<Camera>();
    const auto addCell = [](float x) {
        auto& collider = SceneObject::Create("cell").AddComponent<BoxCollider>();
        collider.size = {77, 77};
        collider.Object().localPosition.x = x;
        return &collider;
    };
    BoxCollider* left = addCell(0);
    BoxCollider* right = addCell(76);
    const auto pick = [&](float unitsFromMiddle) {
        // On this screen 1.5 pixels make one unit, and (540, 1170) is the middle.
        return BoxCollider::At(camera.ScreenToWorld({540 + unitsFromMiddle * 1.5F, 1170}));
    };

    // The cells are 77 wide but 76 apart, so they overlap from 37.5 to 38.5. Within that strip the
    // nearer centre wins, and the two are equally near at 38.
    EXPECT_EQ(pick(37.8F), left);
    EXPECT_EQ(pick(38.2F), right);
    EXPECT_EQ(pick(-40), nullptr);
    right->Object().SetActive(false);
    // The same point still lies inside the left cell, which ends at 38.5, and the inactive one no
    // longer competes.
    EXPECT_EQ(pick(38.2F), left);
}

TEST_F(Scenes, AssetsAreSharedUntilNobodyHoldsThem) {
    content.Write("Table.json", "old");
    auto held = TheAssets().Load<TextAsset>("Table");
    content.Write("Table.json", "new");
    TheAssets().ReleaseUnused();
    // While someone holds the asset, a load returns the same object and the changed file is not
    // read.
    EXPECT_EQ(TheAssets().Load<TextAsset>("Table"), held);

    held.reset();
    TheAssets().ReleaseUnused();
    StartRoutine(*this,
                 TheAssets().LoadAsync<TextAsset>("Table", [&](auto asset) { held = std::move(asset); }));
    // An asynchronous load hands over its asset in a later frame, never within the call that
    // starts it.
    EXPECT_FALSE(held);
    Frames(1);
    EXPECT_EQ(held->text, "new");
}

} // namespace
} // namespace Tolva::Platform
