/*
 * Checks when the animation service calls back after a play on a borrowed skin. Callbacks append
 * their names to one shared list, and After runs some frames and takes out what was added, so each
 * check sees only what is new since the last one. A new play on the same animator replaces the
 * running one, and the pending count must be 0 when nothing is left waiting.
 */
#include "framework/anim/KavoroAnimationManager.h"
#include "framework/pool/IngameObjectPoolManager.h"
#include "platform/anim/Animator.h"
#include "support/IdleGame.h"

namespace Tolva::Testing {
namespace {

using Service = KavoroAnimationManager;

/// "POP" lasts a little more than ten frames.
class AnimationServiceTest : public IdleGame {
protected:
    // The prefab is written before Boot so that the pool's SKIN is built from it.
    AnimationServiceTest() {
        overlay.Write("Prefabs/Ingame/SKIN.json", R"({"Animator": {"default": "IDLE", "states": {
            "IDLE": {"length": 0.1, "loop": true}, "POP": {"length": 0.175}}}})");
        Boot();
        Borrow();
    }

    void Borrow() {
        skin = IngameObjectPoolManager::Instance().GetItem("SKIN");
        animator = skin->GetItem()->GetComponent<Platform::Animator>();
    }
    Callback<> Note(const char* name) {
        return {*this, [this, name] { calls.emplace_back(name); }};
    }
    void AddPersistent() {
        Service::AddPersistentCompleteCallBack(animator, *this, [this] { calls.emplace_back("persistent"); });
    }
    Names After(int frames) {
        Frames(frames);
        return std::exchange(calls, {});
    }

    PoolItemContainer* skin = nullptr;
    Platform::Animator* animator = nullptr;
    Names calls;
};

TEST_F(AnimationServiceTest, CallsBackOnceInTheFirstFramePastTheEnd) {
    Service::PlayKinema(animator, "POP", Note("done"));
    EXPECT_EQ(After(10), Names{});
    // At 60 frames a second 0.175 seconds are 10.5 frames, so the eleventh is the first one past
    // the end.
    EXPECT_EQ(After(1), Names{"done"});
    EXPECT_EQ(After(30), Names{});
    EXPECT_EQ(Service::Instance().PendingCount(), 0);
}

TEST_F(AnimationServiceTest, ANewPlayFiresThePendingCallbackAtOnce) {
    Service::PlayKinema(animator, "POP", Note("first"));
    Frames(5);
    // Restarts the clock too: ten more frames make 15 since the first play, yet the second
    // callback is not due.
    Service::PlayKinema(animator, "POP", Note("second"));
    EXPECT_EQ(After(0), Names{"first"});
    EXPECT_EQ(After(10), Names{});
    Service::PlayKinemaLoop(animator, "IDLE");
    EXPECT_EQ(After(30), Names{"second"});
}

TEST_F(AnimationServiceTest, APersistentCallbackFiresOnceForEachPlayButNeverForALoop) {
    AddPersistent();
    // The same owner adds it twice, and it still fires once for a play.
    AddPersistent();
    EXPECT_EQ(After(30), Names{});
    Service::PlayKinema(animator, "POP", Note("once"));
    EXPECT_EQ(After(30), (Names{"once", "persistent"}));
    Service::PlayKinema(animator, "POP");
    // The loop cuts POP off before its end, so the persistent callback stays silent for it.
    Service::PlayKinemaLoop(animator, "IDLE");
    EXPECT_EQ(After(30), Names{});
    Service::PlayKinema(animator, "POP");
    EXPECT_EQ(After(30), Names{"persistent"});
    Service::RemovePersistentCompleteCallBack(animator, *this);
    EXPECT_EQ(Service::Instance().PendingCount(), 0);
}

TEST_F(AnimationServiceTest, ACallbackMayStartTheNextPlay) {
    Service::PlayKinema(animator, "POP",
                        {*this, [this] { Service::PlayKinema(animator, "POP", Note("chained")); }});
    // The chained play starts in frame 11 and needs eleven frames of its own, so it ends in frame
    // 22.
    EXPECT_EQ(After(21), Names{});
    EXPECT_EQ(After(1), Names{"chained"});
}

TEST_F(AnimationServiceTest, ADisabledAnimatorWaitsAndAnInactiveObjectDropsEverything) {
    Service::PlayKinema(animator, "POP", Note("resumed"));
    animator->SetEnabled(false);
    EXPECT_EQ(After(30), Names{});
    animator->SetEnabled(true);
    EXPECT_EQ(After(30), Names{"resumed"});

    AddPersistent();
    Service::PlayKinema(animator, "POP", Note("dropped"));
    // Drops both the persistent and the pending callback, unlike disabling, and the next play is
    // ignored.
    animator->Object().SetActive(false);
    Service::PlayKinema(animator, "POP", Note("ignored"));
    EXPECT_EQ(After(1), Names{});
    EXPECT_EQ(Service::Instance().PendingCount(), 0);
}

TEST_F(AnimationServiceTest, ASkinLentAgainInTheSameFrameCarriesNoOldCallback) {
    AddPersistent();
    Service::PlayKinema(animator, "POP", Note("old"));
    skin->Release();
    Borrow();
    // The new callback gives the skin back while the service is still calling it, and nothing may
    // stay pending.
    Service::PlayKinema(animator, "POP", {*this, [this] {
                                              calls.emplace_back("new");
                                              skin->Release();
                                          }});
    EXPECT_EQ(After(30), Names{"new"});
    EXPECT_EQ(Service::Instance().PendingCount(), 0);
}

} // namespace
} // namespace Tolva::Testing
