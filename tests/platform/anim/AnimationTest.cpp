/*
 * Steps a real runtime by whole frames of 1/60 second and checks what skeleton states and tweens
 * have done by then. The skeleton tests read the pose of a child called Body through BodyPose,
 * since states never write to the object itself, while the tween tests read the object's own
 * position. The expected numbers follow from frame counts, so changing a duration, key or Frames
 * call means working out the later ones again.
 */
#include "platform/RuntimeTest.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Tween.h"

namespace Tolva::Platform {
namespace {

class Animation : public RuntimeTest {
protected:
    Animation() {
        content.Write("Clips/slide.json", R"({"tracks": {"Body": {"x": [[0, 0], [0.5, 10]]}}})");
        // The states cover one feature each: idle loops, swell lies over another state, script
        // starts clips by cue, and move adds its own tracks to a shared clip and then leads to
        // idle. The slide clip is written first because script and move refer to it by name.
        figure =
            Make(
                R"({"children": [{"name": "Body"}], "Skeleton": {"default": "idle", "triggers": {"go": "move"}, "states": {
            "idle": {"loop": true, "tracks": {"Body": {"y": [[0, 0], [1, 60]]}}},
            "swell": {"over": true, "tracks": {"Body": {"width": 8}}},
            "script": {"cues": [[1, "slide", "."], [2, {"tracks": {".": {"x": [[0, 5], [1, 25]]}}}, "Body"]]},
            "move": {"clip": "slide", "next": "idle", "tracks": {"Body": {"x": 100, "visible": false}}}}}})")
                .GetComponent<Skeleton>();
    }

    // Every call counts as a new drawing, and the same number must go to OnPose and PoseFor. Tests
    // call this several times between frames and expect the same pose, not a sum.
    Pose BodyPose() {
        figure->OnPose(++_drawing);
        return figure->Object().Child(0)->PoseFor(_drawing);
    }

    Skeleton* figure = nullptr;

private:
    std::uint32_t _drawing = 0;
};

// After 15 frames, 0.25 s, slide has moved x by 5 and the constant track adds 100, which gives
// 105. The object's localPosition stays at zero because the offset exists in the pose alone.
TEST_F(Animation, AStatePosesThePictureOnlyAndItsTimeKeepsRising) {
    figure->SetTrigger("go");
    Frames(15);
    EXPECT_NEAR(BodyPose().offset.x, 105, 1e-3);
    EXPECT_EQ(BodyPose().visible, false);
    EXPECT_EQ(figure->Object().Child(0)->localPosition, Vec3{});

    Frames(90);
    // In all 105 frames, or 1.75 s, have passed. The time is still measured against the 0.5 s of
    // move, hence 3.5, although idle has been showing for 1.25 s and its y stands at 15.
    EXPECT_NEAR(figure->NormalizedTime(), 3.5, 1e-3);
    EXPECT_NEAR((BodyPose().offset - Vec2{0, 15}).Length(), 0, 1e-2)
        << "a quarter into the next state's second loop";
    // Idle has no visible track, so the pose must hold no value at all instead of a leftover
    // false.
    EXPECT_FALSE(BodyPose().visible.has_value());
}

// The frame counts add up to 0.75, 1.25, 1.75, 2.5 and 3.5 s. Slide starts at 1 s and holds its
// last value, 10; the second cue starts at 2 s and gives 15 halfway and 25 at its end, so the sums
// are 25 and 35.
TEST_F(Animation, CuesWaitForTheirTimeAndAddUp) {
    figure->Play("script");
    const std::pair<int, float> steps[] = {{45, 0}, {30, 5}, {30, 10}, {45, 25}, {60, 35}};
    for (const auto& [frames, x] : steps) {
        Frames(frames);
        EXPECT_NEAR(BodyPose().offset.x, x, 1e-2);
    }
}

// Idle runs through all 30 frames, so y reaches 30. Playing swell twice leaves a width of 8, not
// 16. A state without "over", such as move, clears both layers.
TEST_F(Animation, AStatePlayedOverAnotherKeepsThatOneRunningUnderIt) {
    Frames(15);
    figure->Play("swell");
    Frames(10);
    figure->Play("swell");
    Frames(5);
    EXPECT_NEAR(BodyPose().offset.y, 30, 1e-2);
    EXPECT_EQ(BodyPose().size.x, 8) << "it replaces an earlier state of its kind";

    figure->Play("move");
    EXPECT_EQ(BodyPose().offset.y, 0);
    EXPECT_EQ(BodyPose().size.x, 0);
}

// Disabling the component freezes move at 0.25 of its 0.5 s, however many frames pass.
// Deactivating the whole object instead throws the state away and begins again with the default
// one.
TEST_F(Animation, DisablingHoldsTheTimeAndReactivatingRestarts) {
    figure->Play("move");
    Frames(15);
    figure->SetEnabled(false);
    Frames(100);
    figure->SetEnabled(true);
    EXPECT_NEAR(figure->NormalizedTime(), 0.5, 1e-3);

    figure->Object().SetActive(false);
    figure->Object().SetActive(true);
    EXPECT_EQ(figure->CurrentState(), "idle");
    EXPECT_EQ(figure->NormalizedTime(), 0);
}

TEST_F(Animation, AMissingStateIsAnErrorAndEndsAtOnce) {
    figure->Play("dance");
    Frames(1);
    EXPECT_GT(figure->NormalizedTime(), 1);
    EXPECT_EQ(Testing::TakeErrors("no animation state \"dance\""), 1);
}

// Move ends at frame 30 and the idle set by the listener completes a pass at frames 90 and 150;
// the next would be at 210, beyond the 170 run here. SetAnimation is called while the signal is
// still being emitted.
TEST_F(Animation, ASkeletonReportsEachPassAndCanChainFromItsListener) {
    figure->completed.Connect(*this, [&](std::string_view name) {
        calls.emplace_back(name);
        if (name == "move") figure->SetAnimation("idle", true);
    });
    figure->SetAnimation("move", false);
    Frames(170);
    EXPECT_EQ(calls, (Calls{"move", "idle", "idle"}));
}

using Tweens = RuntimeTest;

// The delay takes 30 frames, so the start value is the 100 set at frame 10. At frame 60 half the
// second is over and the quadratic ease has covered three quarters: 100 + 0.75 * 100 = 175.
// Completion falls exactly on frame 90.
TEST_F(Tweens, EaseOutByDefaultAndReadTheirStartAfterTheDelay) {
    SceneObject& object = SceneObject::Create("moved");
    TweenLocalX(*this, object, 200, 1).SetDelay(0.5F).OnComplete([&] { calls.emplace_back("done"); });
    Frames(10);
    object.localPosition.x = 100;
    Frames(50);
    EXPECT_NEAR(object.localPosition.x, 175, 1e-2);
    Frames(29);
    EXPECT_TRUE(calls.empty());
    Frames(1);
    EXPECT_EQ(object.localPosition.x, 200);
    EXPECT_EQ(calls, Calls{"done"});
}

// Each tween would finish after 6 frames. One frame lets them begin, and the 30 after the kills
// would expose a survivor.
TEST_F(Tweens, NeverCompleteOnceKilledOrOrphaned) {
    const auto fail = [] { ADD_FAILURE() << "completed"; };
    Lifetime owner;
    Lifetime chain;
    SceneObject& destroyed = SceneObject::Create("destroyed");
    SceneObject& pooled = SceneObject::Create("pooled");
    TweenWait(owner, 0.1F).OnComplete(fail);
    TweenScale(*this, destroyed, 2, 0.1F).OnComplete(fail);
    TweenWorldY(*this, pooled, 2, 0.1F).OnComplete(fail);
    // Killing either step of a sequence kills both.
    TweenWait(chain, 0.1F).OnComplete(fail).Then(TweenWait(*this, 0.1F).OnComplete(fail));
    // The step tied to chain is still waiting for its turn here, whereas in the sequence above it
    // is the one running.
    TweenWait(*this, 0.1F).OnComplete(fail).Then(TweenWait(chain, 0.1F).OnComplete(fail));
    Frames(1);

    owner.Reset();
    destroyed.Destroy();
    KillTweens(pooled);
    KillTweens(chain);
    Frames(30);
}

// At frame 18, 0.3 s, the count has run for 0.1 of its 0.7 s, hence 10. Ending exactly at frame
// 54, 0.9 s, shows that no frame is lost between the steps.
TEST_F(Tweens, ASequenceTakesTheSumOfItsSteps) {
    float value = 0;
    const Tween pause = TweenWait(*this, 0.2F);
    const Tween count =
        pause.Then(TweenValue(*this, 0, 70, 0.7F, [&](float v) { value = v; }).SetEase(Ease::Linear));
    Frames(18);
    EXPECT_NEAR(value, 10, 1e-2);
    Frames(36);
    EXPECT_EQ(value, 70);
    EXPECT_FALSE(count.IsActive());
}

TEST_F(Tweens, AShakeEndsWhereItBeganAndLeavesTheGameStreamAlone) {
    // A copy, so its next draw is what the game's stream gives if the shake has taken nothing from
    // it.
    Random untouched = GameRandom();
    SceneObject& board = SceneObject::Create("board");
    board.localPosition = {0, 16, 0};
    TweenShake(*this, board, {.duration = 0.6F, .strength = 10, .vibrato = 20, .randomness = 90});
    float farthest = 0;
    for (int frame = 0; frame < 36; ++frame) {
        Frames(1);
        farthest = std::max(farthest, (board.localPosition.XY() - Vec2{0, 16}).Length());
    }
    EXPECT_NEAR(farthest, 10, 0.01);
    EXPECT_NEAR((board.localPosition.XY() - Vec2{0, 16}).Length(), 0, 1e-4);
    EXPECT_EQ(GameRandom().Next(), untouched.Next());
}

} // namespace
} // namespace Tolva::Platform
