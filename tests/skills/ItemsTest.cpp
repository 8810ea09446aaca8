/*
 * Plays items on small boards sketched as text and checks the board, the moves and the stock
 * afterwards. An item is armed by its button in the bar or directly by `UseItem`, and the next tap
 * on the board then gives it a target. Stock is compared with what was owned just before the use,
 * not with a fixed number.
 */
#include "data/user/UserManager.h"
#include "framework/GameManager.h"
#include "framework/Global.h"
#include "platform/scene/Scene.h"
#include "presentation/hud/IngameItemSlot.h"
#include "presentation/hud/UIItems.h"
#include "skills/SkillTest.h"
#include "skills/items/GameItemBase.h"
#include "skills/items/GameItemManager.h"

namespace Tolva::Testing {
namespace {

using Items = SkillTest;
using enum eItemsType;

void PressInBar(eItemsType item) {
    auto& bar = *Platform::TheScene().FindComponent<UIItems>();
    for (IngameItemSlot* slot : bar.Object().GetComponentsInChildren<IngameItemSlot>()) {
        if (slot->ItemType == item) slot->OnItemBtn.Emit();
    }
}

// Each board keeps a line block apart, so that there is a move and no reshuffle comes first.
TEST_F(Items, DoTheirWorkForNoMoveAndAreSpentOnce) {
    struct Case {
        eItemsType item;
        const char* before;
        Vec2Int target;
        const char* after;
    };
    // A line hammer hits each cell of its line once, and a shield does not stop it: in the first
    // case shield.L2 becomes shield while the crates above and below it are hit too. In the last
    // case the hammer fires H, whose sweep takes the crate, crosses the hole and strips the ice
    // from V.
    const Case cases[] = {
        {V_LINE_HAMMER,
         "wood wood / shield.L2 wood / wood.L3 wood / wood wood # V",
         {0, 1},
         ". wood # # / shield wood # # / wood.L2 wood # # / . wood # V"},
        {H_LINE_HAMMER, "V / # / wood shield . wood", {2, 0}, "V # # # / # # # # / . . . ."},
        {H_LINE_HAMMER, "V / # / 1+carpet 2 .", {0, 0}, "V # # / # # # / .+carpet .+carpet .+carpet"},
        {BOMB, "wood.L2 # .+grass / wood 1+ice V", {0, 0}, "wood # . / . 1 ."},
        {SINGLEHAMMER, "1+ice 2 # V", {0, 0}, "1 2 # V"},
        {SINGLEHAMMER, "wood.L3 box # V", {0, 0}, "wood.L2 box # V"},
        {SINGLEHAMMER, ".+grass.L2 # V", {0, 0}, ".+grass # V"},
        {SINGLEHAMMER, "H wood # V+ice", {0, 0}, ". . # V"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        game.Start({.board = c.before});
        const int id = static_cast<int>(c.item);
        Global::UserMgr().AddItem(id, 2, "test", "");
        const int owned = Global::UserMgr().GetItemCount(id);

        PressInBar(c.item);
        game.Tap(c.target);
        // The item is spent by now, so this tap must change nothing, although a second one is
        // still owned: next to wood.L3 the box stays.
        game.Tap({1, 0});
        game.Settle();
        EXPECT_EQ(game.Picture(), c.after);
        EXPECT_EQ(game.Moves(), 20);
        EXPECT_EQ(Global::UserMgr().GetItemCount(id), owned - 1);
        EXPECT_EQ(Lent("SCISSORS") + Lent("ERASER"), 0);
    }
}

TEST_F(Items, AnInvalidTargetLeavesTheItemArmed) {
    game.Start({.board = ". 1 # V"});
    // The empty cell offers nothing to hit, so the hammer stays current without running, and the
    // later tap on the 1 uses it.
    game.UseItem(SINGLEHAMMER, {0, 0});
    const GameItemBase* item = GameItemManager::Instance().Current();
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->IsRunning);
    EXPECT_EQ(GameItemManager::Instance().AllocHardCurrencyItem(BOOSTER_1), item);

    game.Tap({1, 0});
    game.Settle();
    EXPECT_EQ(Letters(), "..#V");
}

TEST_F(Items, TheBarWaitsWhileAnAdBoosterIsPlaced) {
    game.Start({.board = FromLetters("1231 2312 1123")});
    const IngameItemSlot& slot = *Platform::TheScene().FindComponent<IngameItemSlot>();
    Global::GameMgr().SetStateApplyBoosterForAds();
    EXPECT_FALSE(slot.IsEnable());
    game.Settle();
    EXPECT_TRUE(slot.IsEnable());
}

TEST_F(Items, TheShuffleItemAsksForAReshuffle) {
    game.Start({.board = FromLetters("1231 2312 1123")});
    game.UseItem(SHUFFLE, {0, 0});
    game.RunUntil([this] { return game.State() != E_EngineState::ITEM; });
    EXPECT_EQ(game.State(), E_EngineState::SHOWINGSHUFFLESLIDE);
}

} // namespace
} // namespace Tolva::Testing
