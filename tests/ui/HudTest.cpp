/*
 * Plays levels through the in-game bar and menu, and checks that items, jewels and the way out of
 * a level stay consistent. Tests set up counts in the lobby, start a level, press parts of the HUD
 * and then compare the engine's state, the saved counts and, where a server is used, its copy of
 * the progress. Timing matters throughout: some tests hold the server's answers or suspend the
 * engine, so that a press lands in the middle of a purchase, an item or a winning swap. `Drain`
 * then lets what is pending finish before the two copies are compared.
 */
#include "engine/E_EngineState.h"
#include "engine/GameState.h"
#include "framework/GameManager.h"
#include "framework/Global.h"
#include "framework/bus/Messages.h"
#include "framework/widget/WidgetManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/ScreenTest.h"
#include "ui/shop/BuyPopups.h"

namespace Tolva::Testing {
namespace {

using Popups::Clear;
using Popups::Giveup;
using Popups::Hud;
constexpr const char* Buy = "BoosterBuyPopupWidget";
constexpr int Shuffle = 201;
constexpr int Row = 203;
constexpr int Hammer = 205;

class HudTest : public ScreenTest {
protected:
    // Restarts first, so each call begins from the lobby whatever the test did before. The counts
    // are set there, ahead of the start, and a slot given 0 shows its plus button in the level.
    void StartWith(std::initializer_list<std::pair<int, int>> counts) {
        RestartToLobby();
        for (const auto& [item, count] : counts) SetCount(item, count);
        Do("start");
        Drain();
    }

    /// Keeps the server from answering until `Resume`.
    void HoldServer() {
        // The flag falls before the server is told to serve only when asked. `Resume` raises it
        // again and drains, which is when the held answers arrive.
        isServing = false;
        ServeOnlyWhenAsked();
    }
    void Resume() {
        isServing = true;
        Drain();
    }

    static bool IsArmed(const std::string& slot) {
        return Part(Hud, "Items/Bar/" + slot + "/Selected").IsActiveSelf();
    }
    std::string Engine() { return State()["engine"]; }
    bool ShowsMenu() { return Part(Hud, "Top/Menu").IsActiveSelf(); }

    /// A click that reaches the control wherever it is, and lets no frame pass.
    static void Click(std::string_view widget, const std::string& path) {
        Part(widget, path).GetComponent<Platform::Button>()->onClick.Emit();
    }

    /// A level begun with two hammers, one of them taken to the board and held there at work: the engine is
    /// suspended, so the item's turn does not end on its own.
    void PutAHammerToWork() {
        // With two hammers, a count of 1 afterwards means exactly one was spent: 2 would mean
        // none, and 0 would mean it was charged twice.
        StartWith({{Hammer, 2}});
        Press(Hud, "Hammer/Item");
        Do("tap 5 5");
        Global::GameMgr().SetSuspend(true);
    }
};

TEST_F(HudTest, AnArmedItemIsDisarmedByItsSlotAnotherSlotTheBackKeyOrTheMenu) {
    StartWith({{Hammer, 1}, {Row, 1}});
    Press(Hud, "Hammer/Item");
    // Arming a second slot moves the choice instead of adding to it, and the engine stays in ITEM.
    // Pressing the armed slot itself hands the turn back.
    Press(Hud, "Row/Item");
    EXPECT_FALSE(IsArmed("Hammer"));
    EXPECT_TRUE(IsArmed("Row"));
    EXPECT_EQ(Engine(), "ITEM");
    Press(Hud, "Row/Item");
    EXPECT_EQ(Engine(), "USERTURN");

    Press(Hud, "Row/Item");
    // With an item armed, the back key takes back the item and goes no further: the menu's Quit
    // cannot be pressed afterwards.
    game->Back();
    EXPECT_EQ(Engine(), "USERTURN");
    EXPECT_FALSE(CanPress(Hud, "Quit"));

    Press(Hud, "Row/Item");
    // The settings button does both at once: it disarms the item and opens the menu, whose Music
    // button then works and is saved.
    Press(Hud, "Settings");
    EXPECT_FALSE(IsArmed("Row"));
    Press(Hud, "Music");
    EXPECT_EQ(Do("record OPTION")["record"]["_onBGM"], false);
    // The row item was armed four times and never taken to the board, so none is spent.
    EXPECT_EQ(CountOf(Row), 1);
}

TEST_F(HudTest, ARunningItemCannotBeCancelledAndTheLastOneIsGoneAtOnce) {
    UseServer();
    StartWith({{Hammer, 1}});
    // Held back only after the level has begun, so that the spend below is seen before the server
    // has answered.
    HoldServer();
    Press(Hud, "Hammer/Item");
    Do("tap 5 5");
    // The back key and the settings button take back an item that is merely armed. This one is
    // already at work on the board, so the engine must stay in ITEM.
    game->Back();
    Press(Hud, "Settings");
    EXPECT_EQ(Engine(), "ITEM");
    Press(Hud, "Settings");
    game->Until([] { return CountOf(Hammer) == 0; }, "the spend");
    // The bar offers the purchase as soon as the last hammer is spent, while the server's answer
    // is still held.
    EXPECT_TRUE(Part(Hud, "Items/Bar/Hammer/Plus").IsActiveSelf());
    Resume();
    Do("settle");
    EXPECT_FALSE(CanPress(Hud, "Hammer/Item"));
    EXPECT_EQ(ServerProgress(), Progress());
}

TEST_F(HudTest, AnItemAtWorkIsSpentWhenItsLevelIsLeftOrStartedAgain) {
    UseServer();
    for (const char* leave : {"Retry", "Quit"}) {
        SCOPED_TRACE(leave);
        PutAHammerToWork();
        OpenGiveup();
        Press("GiveupPopupWidget", leave);
        // The level is left while the engine is still suspended, so the hammer never finishes its
        // turn by itself. Suspension is lifted only once the state has moved on from ITEM, and the
        // spend must then be found both here and on the server.
        game->Until([] { return Global::GameMgr().GetEngineState() != E_EngineState::ITEM; }, "the exit");
        Global::GameMgr().SetSuspend(false);
        Drain();
        EXPECT_EQ(CountOf(Hammer), 1);
        EXPECT_EQ(ServerProgress(), Progress());
    }
}

TEST_F(HudTest, AnItemAtWorkIsSpentWhenTheGameIsClosed) {
    UseServer();
    PutAHammerToWork();
    // Restarting stands for closing the game with the hammer still at work. The count of 1 is what
    // the new run finds, so the spend outlived the old one.
    RestartToLobby();
    EXPECT_EQ(CountOf(Hammer), 1);
    EXPECT_EQ(ServerProgress(), Progress());
}

TEST_F(HudTest, FromTheMomentTheGoalsAreMetTheLevelCanOnlyEndAsWon) {
    // Where the player reaches for the way out, between the winning swap and the clear popup.
    enum class Reach { MenuOpen, GiveupOpen, MenuAfter, BackAfter, PostFinale };
    // Written once, ahead of the loop, because every round restarts and plays level 1 again.
    WriteLevel(1, EasyLevel);
    const std::pair<Reach, const char*> reaches[] = {{Reach::MenuOpen, "a menu open at the swap"},
                                                     {Reach::GiveupOpen, "a give-up popup open at the swap"},
                                                     {Reach::MenuAfter, "the settings button after it"},
                                                     {Reach::BackAfter, "the back key after it"},
                                                     {Reach::PostFinale, "the menu after the finale"}};
    for (const auto& [reach, name] : reaches) {
        SCOPED_TRACE(name);
        RestartToLobby();
        Do("level 1");
        Do("start");
        // Taken after the start, when the life for this attempt is already gone. That is why a win
        // is expected to show one life more.
        const Json before = State();
        // Earlier events are dropped in each round, so the finish events collected at the end
        // belong to this attempt.
        TakeEvents("analytics");
        Do("swipe 3 0 2 0");
        if (reach == Reach::MenuOpen || reach == Reach::GiveupOpen) {
            // The swap is held in the air while the player opens what would give the level up.
            Global::GameMgr().SetSuspend(true);
            Press(Hud, "Settings");
            if (reach == Reach::GiveupOpen) Press(Hud, "Quit");
            // Confirms that the menu or popup was opened before the goals were met. Without this,
            // the two "open at the swap" cases could pass while testing something later.
            ASSERT_FALSE(GameState::Instance().IsCleared());
            Global::GameMgr().SetSuspend(false);
        }
        // The goals count as met while the cascade is still running, and from here on the level
        // may not be given up, although the clear popup is still some way off.
        game->Until([] { return GameState::Instance().IsCleared(); }, "the goals");
        ASSERT_EQ(Engine(), "POSTSWAP") << "the winning swap's cascade still runs";
        if (reach == Reach::MenuAfter) Press(Hud, "Settings");
        if (reach == Reach::BackAfter) game->Back();
        if (reach == Reach::PostFinale) {
            // The one case where the menu does open after the win. The clicks on Quit that follow
            // must still lead nowhere.
            game->Until([] { return Global::GameMgr().GetEngineState() == E_EngineState::POSTFINALE; },
                        "the end of the finale");
            Click(Hud, "Top/Settings");
            EXPECT_TRUE(ShowsMenu()) << "the menu opens in the step before the clear road";
        } else {
            EXPECT_FALSE(ShowsMenu());
            EXPECT_FALSE(CanPress(Giveup, "Quit"));
        }
        // Quit, then Quit in the give-up popup, as if a touch could still reach them.
        Click(Hud, "Top/Menu/Buttons/Quit");
        EXPECT_FALSE(Shows(Giveup));
        // Emitted straight at the popup's button even though the popup is not showing. The level
        // must go on to the clear popup regardless.
        Click(Giveup, "Popup/Quit");

        game->UntilWidget(Clear);
        EXPECT_FALSE(ShowsMenu());
        const Json after = State();
        EXPECT_EQ(after["level"], before["level"].get<int>() + 1);
        EXPECT_EQ(after["lives"], before["lives"].get<int>() + 1);
        EXPECT_EQ(after["jewels"],
                  before["jewels"].get<int>() + static_cast<int>(GameState::Instance().CalcGameClearJewel()));
        Press(Clear, "Close");
        game->UntilWidget("GameStartPopupWidget");
        // Exactly one finish event with "YES" is accepted, so an attempt to leave may not add a
        // report of its own.
        std::vector<std::string> finished;
        for (const Json& event : TakeEvents("analytics")) {
            if (event["service"] == "FACEBOOK" && event["name"] == "QV_LV_FINISH")
                finished.push_back(event["params"]["LV_CLEARED"]);
        }
        EXPECT_EQ(finished, Texts{"YES"});
    }
}

TEST_F(HudTest, AShuffleIsBoughtAndUsedInOnePushOrElseTheShopOpens) {
    UseServer();
    StartWith({{Shuffle, 0}});
    // One jewel short of the price: the shop opens instead, and closing it leaves the player's
    // turn untouched.
    SetJewels(PriceOf(Shuffle) - 1);
    Press(Hud, "Shuffle/Plus");
    Press("CoinShopPopupWidget", "Close");
    EXPECT_EQ(Engine(), "USERTURN");

    // Now exactly the price, so the jewels end at 0. The shuffle runs straight after the purchase,
    // and the bar shows 2 because one of the three bought is used at once.
    SetJewels(PriceOf(Shuffle));
    Press(Hud, "Shuffle/Plus");
    EXPECT_EQ(Engine(), "SHOWINGSHUFFLESLIDE");
    EXPECT_EQ(TextOf(Hud, "Items/Bar/Shuffle/Amount/Count"), "2");
    Drain();
    EXPECT_EQ(Jewels(), 0);
    EXPECT_EQ(ServerProgress(), Progress());
}

TEST_F(HudTest, BuyWaitsForItsPushAndALateAnswerLeavesTheNextShowingOpen) {
    UseServer();
    StartWith({{Hammer, 0}, {Row, 0}});
    const int jewels = Jewels();
    Press(Hud, "Hammer/Plus");
    EXPECT_EQ(TextOf(Buy, "Popup/PopupBox/TitleRibbon/txt_Title"), "Mallet");
    HoldServer();
    Press(Buy, "Buy");
    // The first push is still unanswered, so this second press must not charge again: the price is
    // taken off once.
    Press(Buy, "Buy");
    EXPECT_EQ(Jewels(), jewels - PriceOf(Hammer));

    // The same popup is closed and shown again for another booster before the first answer
    // arrives. That late answer adds the hammers to the bar but must not close the new showing.
    Press(Buy, "Close");
    Press(Hud, "Row/Plus");
    Resume();
    EXPECT_TRUE(Shows(Buy));
    EXPECT_EQ(TextOf(Hud, "Items/Bar/Hammer/Amount/Count"), "3");
    // With the server answering again, this purchase closes its own popup, and a move can then be
    // played.
    Press(Buy, "Buy");
    Drain();
    EXPECT_FALSE(Shows(Buy));
    Do("play 1");
}

TEST_F(HudTest, ABoosterBoughtReachesTheBarWhenItsPushIsRefusedOrWaitsForAFullDisk) {
    UseServer();
    // Two ways for the push to fail to get through: the server answers 401, or nothing can be
    // saved. The player must notice neither, so both rounds share the same checks.
    for (const bool isDiskFull : {false, true}) {
        SCOPED_TRACE(isDiskFull ? "the disk is full" : "the login is refused");
        StartWith({{Hammer, 0}});
        const int jewels = Jewels();
        if (isDiskFull) {
            FailSaves();
        } else {
            server.faults[PushRoute] = WireReply::Http(401, "{}");
        }
        Press(Hud, "Hammer/Plus");
        Press(Buy, "Buy");
        game->Until([this] { return !Shows(Buy); }, "the popup to close");
        EXPECT_EQ(Jewels(), jewels - PriceOf(Hammer));
        EXPECT_EQ(TextOf(Hud, "Items/Bar/Hammer/Amount/Count"), "3");
        Press(Hud, "Hammer/Item");
        Do("tap 5 5");
        Do("settle");
        // Three were bought and one is used on the board, which leaves 2. The booster is therefore
        // usable before the server knows of it.
        EXPECT_EQ(CountOf(Hammer), 2);
        EXPECT_FALSE(ShowsNotice("string_auth_dec")) << "not while the level is in play";

        // Both faults are lifted whichever was set, so the next round starts without them, and the
        // errors about failed saves are collected.
        FreeSaves();
        server.faults.clear();
        TakeErrors("cannot save");
    }
}

TEST_F(HudTest, AfterARefusalWhoseTitleLoginFailedABoosterWaitsForTheNextLoginWithoutASecondNotice) {
    UseServer();
    RestartToLobby();
    // The 401 on the push brings up the notice. The 500 on the login makes the sign-in that
    // follows fail as well, so the player reaches the lobby without a token.
    server.faults = {{PushRoute, WireReply::Http(401, "{}")}, {LoginRoute, WireReply::Http(500, "{}")}};
    Global::RequestSyncPost();
    game->Until([this] { return ShowsNotice("string_auth_dec"); }, "the notice");
    AnswerNotice();
    game->UntilPage("LobbyPage");
    server.faults.clear();
    // Forgets the requests made so far; the checks below look only at those made from here on.
    server.TakeRoutes();

    // The refused token is gone, so a booster bought in a level waits as one bought offline.
    SetCount(Hammer, 0);
    Do("start");
    Press(Hud, "Hammer/Plus");
    Press(Buy, "Buy");
    game->Until([this] { return !Shows(Buy); }, "the popup to close");
    EXPECT_EQ(TextOf(Hud, "Items/Bar/Hammer/Amount/Count"), "3");
    OpenGiveup();
    Press(Giveup, "Quit");
    game->UntilPage("LobbyPage");
    // Sixty frames in the lobby give a push or a second notice time to turn up. Neither may, as
    // there is no token to push with.
    game->Frames(60);
    EXPECT_FALSE(game->IsShowing("SystemPopupWidget"));
    EXPECT_TRUE(server.TakeRoutes().empty());

    // The login made when the connection returns brings a token, and the booster reaches the server.
    Do("net none");
    // A frame has to pass between the two commands for the game to meet the loss of the connection
    // before its return.
    game->Frames();
    Do("net lan");
    Drain();
    // The order matters: the push needs the token that the login brings. Each is sent once.
    EXPECT_EQ(server.TakeRoutes(), (std::vector<std::string>{LoginRoute, PushRoute}));
    EXPECT_FALSE(game->IsShowing("SystemPopupWidget"));
    EXPECT_EQ(ServerProgress(), Progress());
}

TEST_F(HudTest, ThePackPopupSellsWithoutWaitingOrFallsBackToTheOrdinaryOne) {
    StartWith({{Row, 0}});
    auto* pack = Global::WidgetMgr().CreateWidget<ItemPackBuyPopupWidget>("Popup/ItemPackBuyPopupWidget");
    // The popup is created directly here, so it must be told its booster before it is shown.
    pack->SetBoosterID(Row);
    pack->Show();
    Press("ItemPackBuyPopupWidget", "Buy");
    // Checked without letting anything drain: the popup is inactive and the three items are there
    // right after the press.
    EXPECT_FALSE(pack->IsActive());
    EXPECT_EQ(CountOf(Row), 3);
    pack->Show();
    // Closing the pack without buying leads to the ordinary popup for the same booster, at that
    // booster's own price.
    Press("ItemPackBuyPopupWidget", "Close");
    EXPECT_EQ(TextOf(Buy, "Popup/Buy/Price"), std::to_string(PriceOf(Row)));
}

TEST_F(HudTest, AMoveStopsTheCounterCountingUp) {
    StartWith({});
    Global::BroadCast(eBroadcastHandlerType::WIDGET, MsgIngameMoveCnt{30, true});
    game->Frames(25);
    // The number must have left "1" by now, which shows that the count up to 30 is under way.
    EXPECT_NE(TextOf(Hud, "Top/Moves/Count"), "1");
    Global::BroadCast(eBroadcastHandlerType::WIDGET, MsgIngameMoveCnt{29, false});
    // If the count up were still running, it would write over 29 during these frames.
    game->Frames(60);
    EXPECT_EQ(TextOf(Hud, "Top/Moves/Count"), "29");
}

TEST_F(HudTest, EveryStageNumberHasABackground) {
    for (const auto& [stage, picture] : {std::pair{0, "00"}, {2, "01"}, {7, "03"}}) {
        // Written before the restart in `StartWith`, and spanning levels 1 to 20 so that the level
        // started falls into this stage. The picture does not simply follow the id: stage 2 takes
        // "01" and stage 7 takes "03", and stage 0 must find one too.
        WriteTable("stages", Json::array({{{"id", stage}, {"startLevel", 1}, {"endLevel", 20}}}));
        StartWith({});
        EXPECT_EQ(Part(Hud, "../Background/Bottom").GetComponent<Platform::Image>()->sprite,
                  Global::WidgetMgr().GetSprite(std::string("Ingame/ingame_bg_b") + picture));
    }
}

} // namespace
} // namespace Tolva::Testing
