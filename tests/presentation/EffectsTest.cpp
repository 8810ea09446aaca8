/*
 * Runs the effects over the board and the overlay inside a real game and checks what they leave
 * behind. Effects borrow their objects from a shared pool, so comparing the list of lent items
 * before and after shows whether one was kept. A flight lowers the goal's real count when it
 * starts and the shown count when it lands, and goal icons follow the shown one. The tests step
 * frames by hand, and IsStable tells whether an effect holds the turn.
 */
#include <functional>

#include "board/blocks/BlockBase.h"
#include "common/ErrorWatch.h"
#include "engine/CollectData.h"
#include "engine/GameEngine.h"
#include "engine/GameState.h"
#include "engine/PowerUpSlotData.h"
#include "framework/pool/IngameObjectPoolManager.h"
#include "platform/anim/Animator.h"
#include "platform/assets/Assets.h"
#include "platform/core/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/ui/Text.h"
#include "presentation/effects/GameEffectManager.h"
#include "presentation/goals/IconBinder.h"
#include "presentation/goals/IconGoal.h"
#include "presentation/overlay/GameSceneEffectManager.h"
#include "presentation/overlay/ToastEffect.h"
#include "skills/SkillTest.h"

namespace Tolva::Testing {
namespace {

using Goal = std::shared_ptr<CollectData>;

class Effects : public SkillTest {
protected:
    // Two goals with different needs, so a test can meet the first and leave the level unfinished:
    // two of colour 1, and one BI.
    Effects() { game.Build({.board = "1 2", .goals = "BA.C1:2-BI:1"}); }

    static GameEffectManager& OnBoard() { return GameEffectManager::Instance(); }
    static GameSceneEffectManager& Overlay() { return GameSceneEffectManager::Instance(); }
    static Goal LevelGoal(std::size_t index) { return GameState::Instance().collectTargets.at(index); }
    static auto AllLent() { return IngameObjectPoolManager::Instance().LentItems(); }

    // A goal made here is not part of the level and has no icon until a test sets targetUI.
    static Goal MakeGoal(std::string_view text) {
        auto goal = std::make_shared<CollectData>();
        goal->ParseData(text);
        return goal;
    }
};

// A template, child or state that the content lacks is a logged error, which fails the test.
TEST_F(Effects, EveryBoardEffectPlaysEndsAndNeverHoldsTheTurn) {
    using M = GameEffectManager;
    // Whatever the board has on loan for its own pieces is in this list, so the end is compared
    // with it and not with an empty pool.
    const auto before = AllLent();
    for (const auto add : {&M::AddHiddenTilePopEffect, &M::AddGrassPopEffect, &M::AddRopeLayeredPopEffect,
                           &M::AddJellyPopEffect, &M::AddShieldPopEffect, &M::AddIcePopEffect,
                           &M::AddSpecialBlockMergeEffect, &M::AddVerticalEffect, &M::AddHorizontalEffect,
                           &M::AddBonusBombEffect, &M::AddPlaneStartPopEffect, &M::AddPlaneFinalPopEffect,
                           &M::AddWildTargetPopEffect, &M::AddWildOriginPopEffect, &M::AddWildWildBGEffect,
                           &M::AddColorBombPopEffect, &M::AddScissorStartEffect, &M::AddScissorPopEffect}) {
        const auto earlier = AllLent();
        (OnBoard().*add)(0, 0);
        // The effect must borrow its object in the call itself. Without this check, one that did
        // nothing would pass the comparison at the end.
        EXPECT_NE(AllLent(), earlier);
    }
    for (int color = 1; color <= 6; ++color) OnBoard().AddNormalPopEffect(0, 0, color);
    OnBoard().AddBombEffect(0, 0, 1);
    OnBoard().AddPlaneTakeOffEffect(0, 0, false);
    OnBoard().AddPlaneTakeOffEffect(0, 0, true);
    OnBoard().AddWoodBoxPopEffect(0, 0, 3);
    // The chain effect starts at 4, so both sides of that limit are tried.
    EXPECT_EQ(Lent("WOODBOX_CHAINPOP"), 0);
    OnBoard().AddWoodBoxPopEffect(0, 0, 4);
    EXPECT_EQ(Lent("WOODBOX_CHAINPOP"), 1);
    // Checked while all of the effects above are still playing.
    EXPECT_TRUE(OnBoard().IsStable());

    // The jelly effect lasts 60 frames, give or take two, and these two steps look just before and
    // just after. The long wait that follows is for the slower effects.
    game.Frames(58);
    EXPECT_EQ(Lent("JELLYPOP"), 1);
    game.Frames(4);
    EXPECT_EQ(Lent("JELLYPOP"), 0);
    game.Frames(200);
    EXPECT_EQ(AllLent(), before);
}

TEST_F(Effects, ShakesAddUpToACapAndEndAtTheBoardsOwnRest) {
    const SceneObject& root = *GameEngine::BOARD_CONTAINER;
    const Vec3 rest = root.localPosition;
    // With a rest at the origin, a shake that ended by zeroing the position would pass unnoticed.
    ASSERT_NE(rest.x, 0) << "a small board is shifted to the centre";

    // Each shake adds 5 to the one still running, up to 10: 5, then 10, then 10 again.
    for (const float amplitude : {5.0F, 10.0F, 10.0F}) {
        OnBoard().ShakeBoard(false);
        EXPECT_EQ(OnBoard().Shake().Amplitude(), amplitude);
        game.Frames(4);
        EXPECT_NE(root.localPosition, rest);
    }
    // Passing true starts over at 5 in place of adding to the running shake.
    OnBoard().ShakeBoard(true);
    EXPECT_EQ(OnBoard().Shake().Amplitude(), 5);

    game.Frames(40);
    // Compared exactly: even a small leftover would add up over many shakes.
    EXPECT_EQ(root.localPosition, rest);
    // Once a shake has ended, its strength no longer counts towards the next one.
    OnBoard().ShakeBoard(false);
    EXPECT_EQ(OnBoard().Shake().Amplitude(), 5);
}

TEST_F(Effects, EveryFlightCountsAtOnceAndShowsAndScoresOnLanding) {
    using M = GameSceneEffectManager;
    using enum E_Blocktype;
    // One way to throw, the score it brings on landing and the frames until then. Most flights
    // take 96 frames, so only the exception states its own.
    struct Case {
        std::function<void(M&, const Goal&, Vec3)> add;
        int score;
        int frames = 96;
    };
    // Fits the throws that take a block type first to the common signature; the others that need
    // an extra value get a lambda of their own.
    const auto special = [](auto add, E_Blocktype type) {
        return [=](M& m, const Goal& goal, Vec3 at) { (m.*add)(type, goal, at); };
    };
    const Case cases[] = {
        {&M::AddNormalCollectThrow, 150},
        {special(&M::AddBombCollectThrow, VERTICAL), 150},
        {special(&M::AddBombCollectThrow, HORIZONTAL), 150},
        {special(&M::AddBombCollectThrow, BOMB), 150},
        {special(&M::AddWildSpineCollectThrow, RAINBOW), 150},
        {special(&M::AddWildSpineCollectThrow, BOOMERANG), 150},
        {[](M& m, const Goal& goal, Vec3 at) { m.AddBringdownCollectThrow(goal, at, 2); }, 300},
        {&M::AddSlimeBearCollectThrow, 200},
        {&M::AddWoodBoxCollectThrow, 150},
        {&M::AddCusionCollectThrow, 150},
        {&M::AddIceCreamCollectThrow, 150},
        {[](M& m, const Goal& goal, Vec3 at) { m.AddLipstickCollectThrow(goal, at, 5); }, 0},
        {&M::AddSpringJailCollectThrow, 150},
        {&M::AddJellyFakeCollectThrow, 150},
        {&M::AddIceCollectThrow, 150},
        {[](M& m, const Goal& goal, Vec3 at) { m.AddHiddenObjectCollectThrow(goal, at, {2, 3}); }, 150},
        {[](M& m, const Goal& goal, Vec3 at) { m.AddDefaultCollectThrow(goal, at); }, 0, 60},
    };
    const auto before = AllLent();
    for (const Case& c : cases) {
        // The cases have no names, so a failure reports the index in the table.
        SCOPED_TRACE(&c - cases);
        const Goal goal = MakeGoal("BA.C4:3");
        goal->targetUI = &SceneObject::Create("Icon");
        // The icon is set before the throw, as it is the point the flight heads for.
        goal->targetUI->localPosition = {200, 500, 0};
        // Reset for each case, so that the score read below comes from one flight.
        GameState::Instance().CurrentScore = 0;

        c.add(Overlay(), goal, {-100, -50, 0});
        // The newest child of the overlay is the flight just added. The reference is taken now,
        // because its position is read in the frame in which it lands.
        const SceneObject& flight = *Overlay().Object().Children().back();
        EXPECT_EQ(goal->currentRealCount, 2);
        // Two frames before landing the shown count must still be 3, although the real count is
        // already 2. That keeps the number on the icon in step with what the player sees.
        game.Frames(c.frames - 2);
        EXPECT_EQ(goal->currentcount(), 3);

        game.RunUntil([&] { return goal->currentcount() == 2; });
        // Read before another frame runs, while the flight is still at the icon. Two frames later
        // its object must be back in the pool.
        EXPECT_EQ(flight.WorldPosition().XY(), (Vec2{200, 500}));
        EXPECT_EQ(GameState::Instance().CurrentScore, c.score);
        game.Frames(2);
        EXPECT_EQ(AllLent(), before);
    }
}

TEST_F(Effects, OnlyFlightsOfAWonLevelHoldTheTurn) {
    Overlay().AddNormalCollectThrow(LevelGoal(0), {});
    Overlay().AddNormalCollectThrow(LevelGoal(0), {});
    // The first goal is met but the second is not, so play may go on under the flights.
    EXPECT_TRUE(Overlay().IsStable());

    // This meets the last goal. The level is won from here on, and the turn waits until the
    // flights have landed.
    Overlay().AddWoodBoxCollectThrow(LevelGoal(1), {});
    EXPECT_FALSE(Overlay().IsStable());
    game.RunUntil([] { return Overlay().IsStable(); });
    // Both goals read 0, so the turn was not released before the shown counts were up to date.
    EXPECT_EQ(LevelGoal(0)->currentcount() + LevelGoal(1)->currentcount(), 0);
}

TEST_F(Effects, AGoalWithoutAnIconIsCountedWithoutAFlight) {
    const Goal goal = MakeGoal("BI:3");
    Overlay().AddWoodBoxCollectThrow(goal, {});
    EXPECT_EQ(goal->currentRealCount, 2);
    // With nothing to fly to, no landing will ever lower the shown count, so it has to drop
    // together with the real one.
    EXPECT_EQ(goal->currentcount(), 2);
    EXPECT_EQ(Lent("WOODBOX"), 0);
}

TEST_F(Effects, OnATallScreenAFlightStillStartsAtItsPiece) {
    // The start is given in world units while the flight is a child of the scaled overlay. Used as
    // a local position, 300 would end up at 300 * 0.8 = 240.
    Overlay().Object().SetScale(0.8F);
    Overlay().AddNormalCollectThrow(LevelGoal(0), {300, -400, 0});
    const Vec3 start = Overlay().Object().Children().back()->WorldPosition();
    EXPECT_NEAR(start.x, 300, 0.01);
    EXPECT_NEAR(start.y, -400, 0.01);
}

TEST_F(Effects, ComboToastsAreGradedAndBlockOnlyWhenAsked) {
    // Both ends of each grade: 3 to 4, 5 to 7, and from 8 upwards.
    const std::pair<int, const char*> grades[] = {{3, "TOAST_GOOD"},    {4, "TOAST_GOOD"},
                                                  {5, "TOAST_GREAT"},   {7, "TOAST_GREAT"},
                                                  {8, "TOAST_PERFECT"}, {20, "TOAST_PERFECT"}};
    for (const auto& [combo, toast] : grades) {
        // Even combos ask to wait and odd ones do not, which covers both answers without a second
        // table.
        const bool waits = combo % 2 == 0;
        Overlay().AddComboToastEffect(combo, waits);
        game.Frames(5);
        EXPECT_EQ(Lent(toast), 1) << combo;
        EXPECT_EQ(Overlay().IsStable(), !waits) << combo;
        // The toast must be gone before the next one, or its hold on the turn would spoil the
        // check of IsStable.
        game.RunUntil([&] { return Lent(toast) == 0; });
    }

    // A combo of 2 earns no toast, so asking to wait must not hold the turn for something that
    // never plays.
    Overlay().AddComboToastEffect(2, true);
    game.Frames(1);
    EXPECT_TRUE(Overlay().IsStable());
}

TEST_F(Effects, TheShuffleAndClearToastsHoldTheTurnWhileTheyPlay) {
    using M = GameSceneEffectManager;
    for (const auto add : {&M::AddShuffleEffect, &M::AddShuffleItemEffect, &M::AddLevelClearToastEffect}) {
        (Overlay().*add)();
        game.Frames(10);
        EXPECT_FALSE(Overlay().IsStable());
        // Also proves that the hold ends, and keeps it from leaking into the next toast.
        game.RunUntil([] { return Overlay().IsStable(); });
    }
}

TEST_F(Effects, AToastThatCannotPlayEndsAtOnce) {
    // Done straight from the constructor. A toast waiting for an animation that cannot run would
    // hold the turn for good.
    EXPECT_TRUE(ToastEffect(Overlay().Object(), ToastRecipe{.skin = {"TOAST_GOOD", "NoSuchChild"}}).isDone);
    EXPECT_TRUE(ToastEffect(Overlay().Object(), ToastRecipe{.skin = {"NO_SUCH_TOAST"}}).isDone);
    // The missing template is logged as an error, which is expected here and is taken so that it
    // does not fail the test.
    EXPECT_GT(TakeErrors("NO_SUCH_TOAST"), 0);
}

TEST_F(Effects, APowerUpChargesAndItsThrowReplacesABlock) {
    const auto slot = std::make_shared<PowerUpSlotData>();
    slot->targetcount = 1;
    Overlay().AddPowerupCollectThrow(slot, {});
    EXPECT_FALSE(Overlay().IsStable());
    game.RunUntil([] { return Overlay().IsStable(); });
    // The charge is counted by the time the turn is released, not later.
    EXPECT_EQ(slot->currenttargetcount(), 1);

    game.Build({.board = "1+ice 2", .goals = "LC:1"});
    Overlay().AddPowerupThrowEffect({}, *game.Cell({0, 0}).block, E_Blocktype::BOMB);
    // The target is locked while the throw is in the air, so that nothing else pops the block
    // before it is replaced.
    EXPECT_FALSE(game.Cell({0, 0}).IsPoppable());
    RunSkills();
    // Only the block changes. The ice on it stays and its goal still needs 1, so the throw does
    // not count as a hit.
    EXPECT_EQ(game.Picture(), "B+ice 2");
    EXPECT_EQ(game.GoalLeft(), 1);
}

class GoalIcons : public Effects {
protected:
    std::string Count() const { return icon.FindComponent<Platform::Text>("Count")->text; }
    bool IsChecked() const { return icon.Find("Check")->IsActiveSelf(); }

    /// Whether the collect animation has started since the last call.
    bool TakeAnimated() {
        // Puts the animator back to Idle after reading it, so each call answers for the time since
        // the one before.
        auto& animator = *icon.GetComponent<Platform::Animator>();
        const bool hasAnimated = animator.CurrentState() == "IconContainer_Get";
        animator.Play("Idle");
        return hasAnimated;
    }

    std::string ShownPictures() const {
        std::string names;
        for (const SceneObject* picture : icon.Find("IconContainer")->Children()) {
            // Joins the names of all active pictures, so two shown at once give a name that
            // matches nothing.
            if (picture->IsActiveSelf()) names += picture->name;
        }
        return names;
    }

    SceneObject& icon = Platform::TheAssets().Load<Platform::Template>("Prefabs/UI/IconGoal")->Instantiate();
    // Must stay below icon, from which it is initialised.
    IconGoal& view = *icon.GetComponent<IconGoal>();
};

TEST_F(GoalIcons, EachKindOfGoalHasOnePictureAndASprite) {
    const std::pair<const char*, const char*> pictures[] = {
        {"BA.C1", "red"},    {"BA.C2", "yellow"},    {"BA.C3", "white"}, {"BA.C4", "purple"},
        {"BA.C5", "blue"},   {"BB", "2x2roket"},     {"BC", "4x1line"},  {"BD", "1x4line"},
        {"BE", "3x3bomb"},   {"BF.C2", "bringdown"}, {"BG", "jelly"},    {"BH", "5x1wild"},
        {"BI", "woodenbox"}, {"BJ", "cusion"},       {"BK", "sand"},     {"BL", "truck"},
        {"BM", "2x2lip"},    {"BN", "gamcho"},       {"LA", "rope"},     {"LB", "jellyfake"},
        {"LC", "ice"},       {"YB", "carpet"},       {"MA", "hidden"},
    };
    for (const auto& [kind, picture] : pictures) {
        const std::string text = std::string(kind) + ":4";
        // The same view is used throughout, so each goal must also hide the picture of the one
        // before.
        view.SetIconForImage(MakeGoal(text));
        EXPECT_EQ(ShownPictures(), std::string("Goal_") + picture);
        EXPECT_NE(IconBinder::Instance().GetIconSpriteFromRawData(text), nullptr) << text;
    }
    // Colour 6 has no picture. The last one must go away and not stay as a wrong hint.
    view.SetIconForImage(MakeGoal("BA.C6:4"));
    EXPECT_EQ(ShownPictures(), "");
    EXPECT_EQ(IconBinder::Instance().GetIconSprite("ICON_NONE"), nullptr);
}

TEST_F(GoalIcons, FollowTheShownCountAndKeepQuietOnceItIsMet) {
    const Goal goal = MakeGoal("BI:2");
    view.SetIcon(goal);
    struct Change {
        int count;
        const char* text;
        bool isChecked;
        bool animates;
    };
    // The order matters, since each step is judged against the count before it. Reaching 0 still
    // animates, going below it shows 0 and stays quiet, and a rise to 3 removes the check without
    // animating.
    const Change changes[] = {{1, "1", false, true},
                              {0, "0", true, true},
                              {-1, "0", true, false},
                              {-2, "0", true, false},
                              {3, "3", false, false}};
    for (const Change& change : changes) {
        SCOPED_TRACE(change.count);
        goal->SetCurrentcount(change.count);
        EXPECT_EQ(Count(), change.text);
        EXPECT_EQ(IsChecked(), change.isChecked);
        EXPECT_EQ(TakeAnimated(), change.animates);
    }
}

TEST_F(GoalIcons, FollowOnlyTheirLatestGoal) {
    const Goal earlier = MakeGoal("BI:2");
    const Goal later = MakeGoal("BG:7");
    view.SetIcon(earlier);
    view.SetIcon(later);
    // The view must have dropped its link to the earlier goal, or this would replace the 7 with 1.
    earlier->SetCurrentcount(1);
    EXPECT_EQ(Count(), "7");

    // Once detached, the icon keeps the last count it showed.
    view.ClearCallback();
    later->SetCurrentcount(6);
    EXPECT_EQ(Count(), "7");
}

} // namespace
} // namespace Tolva::Testing
