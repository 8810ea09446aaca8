/*
 * Checks the life of widgets: how they are found and created by path, shown, faded and closed,
 * what a scene load ends, and how popups behave when a level, a prefab or the network is not
 * available. Probe widgets count the frames and messages that reach them. The fixture boots, then
 * registers a component type for each of its templates and writes a matching prefab into the
 * overlay, from which the tests create widgets through the widget manager. Frames moves time on,
 * which the fades, page changes and asynchronous creation depend on.
 */
#include "data/user/UserManager.h"
#include "drive/levels/LevelSketch.h"
#include "engine/GameState.h"
#include "framework/GameManager.h"
#include "framework/bus/Messages.h"
#include "framework/page/PageManager.h"
#include "framework/widget/UIExtensions.h"
#include "framework/widget/WidgetManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "support/IdleGame.h"

namespace Tolva::Testing {
namespace {

struct Probe : WidgetBase {
    void OnUpdate(float /*dt*/) override { ++updates; }
    void OnAndroidBackKey() override { Hide(); }
    void OnSubscribe(const IBroadcast& /*message*/) override { ++messages; }
    // The templates name no CanvasGroup, so this relies on the widget having been given one on
    // creation.
    float Alpha() const { return Object().GetComponent<Platform::CanvasGroup>()->alpha; }

    int updates = 0;
    int messages = 0;
};

// The types add nothing, but their difference lets a test ask for the wrong one and expect null.
struct RedPopup : Probe {};
struct BluePopup : Probe {};
struct FlowScreen : Probe {
    bool IsFlow() const override { return true; }
};
struct FirstScreen : FlowScreen {};
struct SecondScreen : FlowScreen {};

class WidgetTest : public IdleGame {
protected:
    WidgetTest() {
        overlay.Write("Scenes/Other.json", R"({"children": []})");
        Boot();
        AddTemplate<RedPopup>("Popup/RedPopup", R"("_isPopupType": true)");
        // Has the same widget type as the template above, so two objects compete for the name
        // RedPopup.
        AddTemplate<RedPopup>("Popup/RedPopup_2", R"("_isPopupType": true, "_isVolatileObject": true)");
        AddTemplate<BluePopup>("Popup/BluePopup", R"("_isPopupType": true, "SfxPopupOpen": "NONE")");
        AddTemplate<FirstScreen>("FirstScreen", "");
        AddTemplate<SecondScreen>("SecondScreen", "");
    }

    template <class T>
    void AddTemplate(const std::string& path, const std::string& fields) {
        // A fresh type name per call allows one class to serve several templates. FirstScreen is
        // the fourth call and its prefab reads {"Canvas": {}, "Type_4": {}}.
        const std::string type = "Type_" + std::to_string(++_types);
        RegisterComponent<T>(type);
        overlay.Write("Prefabs/Widget/" + path + ".json",
                      R"({"Canvas": {}, ")" + type + R"(": {)" + fields + "}}");
    }
    static Manager::WidgetManager& Widgets() { return Global::WidgetMgr(); }
    static Probe* Create(const std::string& path, bool forTheRun = false) {
        return Widgets().CreateWidget<Probe>(path, forTheRun);
    }
    // An empty scene name changes the page and keeps the current scene.
    void ChangePage(const std::string& scene) {
        Global::PageMgr().Transition(LoadingInfo{.PageName = "SplashPage", .SceneName = scene});
        Frames(40);
    }

private:
    int _types = 0;
};

TEST_F(WidgetTest, AWidgetIsFoundByTheLastPartOfItsPathInAnyCase) {
    const Probe* red = Create("Popup/RedPopup");
    ASSERT_TRUE(red);
    // Folders with either slash and a prefix ending in a dot are dropped, and case is ignored.
    for (const char* path : {"RedPopup", "popup/redpopup", "Popup\\RedPopup", "Tolva.RedPopup"})
        EXPECT_EQ(Widgets().FindWidget(path), red) << path;
    EXPECT_EQ(Create("Popup/RedPopup"), red);
    EXPECT_EQ(Widgets().CreateWidget<BluePopup>("Popup/RedPopup"), nullptr);
    // A request with the wrong type gives null and must not leave a half-made widget registered,
    // as the search for BluePopup checks.
    EXPECT_EQ(Widgets().CreateWidget<RedPopup>("Popup/BluePopup"), nullptr);
    EXPECT_EQ(Widgets().FindWidget("BluePopup"), nullptr);
    EXPECT_EQ(Widgets().ShowWidget("Popup/Missing"), nullptr);
}

TEST_F(WidgetTest, OnlyAShownWidgetGetsFramesAndMessagesAndPlaysItsSounds) {
    Probe& red = *Create("Popup/RedPopup");
    // One message and one frame per call. Of the three calls, before showing, while shown and
    // after hiding, just the middle one may count.
    const auto poke = [this] {
        Global::BroadCast(eBroadcastHandlerType::WIDGET, MsgIngameItemRefresh{});
        Frames(1);
    };
    poke();
    red.Show();
    poke();
    red.Hide();
    poke();
    EXPECT_EQ(red.updates, 1);
    EXPECT_EQ(red.messages, 1);
    EXPECT_EQ(TakeSounds(), (Names{"sfx_ui_common_popup_open", "sfx_ui_common_popup_close"}));

    Widgets().ShowWidget("Popup/BluePopup")->Hide();
    Widgets().ShowSystemPopup(eSystemPopupType::OK, "string_notice", "string_notice");
    // The one sound is the closing of BluePopup, whose template silences its opening with NONE;
    // the system popup adds none.
    EXPECT_EQ(TakeSounds(), Names{"sfx_ui_common_popup_close"});
}

TEST_F(WidgetTest, FadesTakeTheirTimeAndCanBeReversed) {
    Probe& red = *Create("Popup/RedPopup");
    red.Show(0.5F);
    // Half the alpha after 15 frames means that the fade of 0.5 seconds takes 30.
    Frames(15);
    EXPECT_NEAR(red.Alpha(), 0.5F, 0.01F);
    red.Hide(0.5F);
    // The fade out begins at half alpha but still takes its full 30 frames, so after 25 the widget
    // is active.
    Frames(25);
    EXPECT_TRUE(red.IsSceneObjectActive());
    red.Show();
    // Runs past the moment when the cancelled fade out would have ended, which must no longer
    // deactivate the widget.
    Frames(30);
    EXPECT_TRUE(red.IsSceneObjectActive());
    EXPECT_EQ(red.Alpha(), 1);
    red.Hide(0.5F);
    Frames(32);
    EXPECT_FALSE(red.IsSceneObjectActive());
}

TEST_F(WidgetTest, AVolatileWidgetEndsOnlyWithAFadeOut) {
    const Ref<Probe> popup = Create("Popup/RedPopup_2");
    popup->Show();
    // Hiding without a fade leaves even a volatile widget alive for reuse; the later fade of 0.1
    // seconds destroys it.
    popup->Hide();
    Frames(2);
    ASSERT_TRUE(popup);
    popup->Show();
    popup->Hide(0.1F);
    Frames(10);
    EXPECT_FALSE(popup);
    EXPECT_EQ(Widgets().FindWidget("RedPopup"), nullptr);
}

TEST_F(WidgetTest, TheBackKeyClosesPopupsFromTheFrontAndSkipsTheLoadingOverlay) {
    Probe& red = *Create("Popup/RedPopup");
    Probe& blue = *Create("Popup/BluePopup", true);
    Widgets().ShowConnectionLostPopup();
    red.Show();
    blue.Show();
    // Showing red a second time moves it in front of blue.
    red.Show();
    Widgets().ShowWaitNetwork();
    const WidgetBase* notice = Widgets().FindWidget("ConnectionLostPopupWidget");
    // The connection notice was shown before the others and still counts as the frontmost.
    EXPECT_EQ(Widgets().GetAllActivePopupWidget().back(), notice);

    Widgets().FindWidget("ConnectionLostPopupWidget")->Hide();
    // With the notice gone red is in front and takes the key, although the network overlay is up.
    // One press closes one popup.
    game->Back();
    EXPECT_FALSE(red.IsActive());
    EXPECT_TRUE(blue.IsActive());
}

TEST_F(WidgetTest, PlacingAShownPopupAgainLeavesItVisible) {
    Probe& red = *Create("Popup/RedPopup");
    red.Show();
    // Creating a widget that exists returns it, and must not reset its visible state on the way.
    Create("Popup/RedPopup");
    EXPECT_TRUE(red.IsActive() && red.IsSceneObjectActive());
    EXPECT_EQ(red.Alpha(), 1);
}

TEST_F(WidgetTest, ASceneLoadEndsThePagesWidgetsRegisteredOrNot) {
    const Ref<Probe> registered = Create("Popup/RedPopup");
    const Ref<Probe> secondCopy = Create("Popup/RedPopup_2");
    const Ref<Probe> removed = Create("FirstScreen");
    // Taking a widget out of the register does not destroy it, so the scene load must find it by
    // other means.
    Widgets().RemoveWidget(removed);
    const Ref<Probe> promoted = Create("Popup/BluePopup");
    // Asking again with true turns the page's widget into one for the run, which then survives the
    // scene load.
    Create("Popup/BluePopup", true)->Show();
    Widgets().ShowConnectionLostPopup();
    // The first widget created under a name keeps it; the second copy exists without being found.
    EXPECT_EQ(Widgets().FindWidget("RedPopup"), registered.Get());

    // A page change without a scene load hides the popup but destroys nothing.
    ChangePage("");
    EXPECT_TRUE(registered && secondCopy && removed);
    EXPECT_FALSE(promoted->IsActive());
    ChangePage("Other");
    EXPECT_FALSE(registered || secondCopy || removed);
    EXPECT_EQ(Widgets().FindWidget("BluePopup"), promoted.Get());
    EXPECT_TRUE(game->IsShowing("ConnectionLostPopupWidget"));
}

TEST_F(WidgetTest, AsynchronousCreationAnswersOnceAndNeverMakesATwin) {
    std::vector<Probe*> answers;
    for (const char* path : {"Popup/RedPopup", "Popup/Missing"}) {
        Global::Instance().StartRoutine(
            Widgets().OnCreateWidgetAsync<Probe>(path, [&](Probe* widget) { answers.push_back(widget); }));
    }
    // Made before a frame has run for the two requests. The pending one for the same path must
    // answer with this widget and not build a second; the missing path answers null.
    Probe* madeMeanwhile = Create("Popup/RedPopup");
    Frames(5);
    EXPECT_EQ(answers, (std::vector<Probe*>{madeMeanwhile, nullptr}));
}

TEST_F(WidgetTest, FlowWidgetsReplaceEachOtherAndStepBack) {
    const WidgetBase& first = *Widgets().ShowWidget("FirstScreen");
    const WidgetBase& second = *Widgets().ShowWidget("SecondScreen");
    EXPECT_FALSE(first.IsActive());
    // The first step returns from the second screen to the first. The next finds nothing earlier
    // and must leave the first one showing.
    for (int step = 0; step < 2; ++step) {
        Widgets().BackFlow();
        EXPECT_TRUE(first.IsActive());
        EXPECT_FALSE(second.IsActive());
    }
}

TEST_F(WidgetTest, ALevelThatDoesNotLoadChangesNothingAndShowsComingSoon) {
    overlay.Write("LevelDatas/901.json", Drive::LevelSketch{.board = "1 2 3 / 2 3 1 / 3 1 2"}.ToJson(901));
    // Level 902 is JSON that breaks off and level 903 has no file: two ways to fail with the same
    // outcome.
    overlay.Write("LevelDatas/902.json", R"({"gid": 902, )");
    Widgets().ShowGameStartPopup(901);
    EXPECT_TRUE(game->IsShowing("GameStartPopupWidget"));
    Widgets().HideAllWidgets(0);

    for (const int level : {902, 903}) {
        Widgets().ShowGameStartPopup(level);
        EXPECT_GE(TakeErrors(std::to_string(level)), 1);
        EXPECT_EQ(game->Widgets(), Names{"ComingSoonPopupWidget"});
        // The number has to stay at the last level that loaded, both in the bridge and in the
        // engine's state, or the two would disagree.
        EXPECT_EQ(Global::GameMgr().CurrentLevel, 901);
        EXPECT_EQ(GameState::Instance().CurrentLevel, 901);
    }
}

TEST_F(WidgetTest, RequestsToTheEngineDoNothingOutsideALevel) {
    Manager::GameManager& bridge = Global::GameMgr();
    // No level has been started in this test, so each request has to return without touching the
    // engine.
    bridge.StartLevel();
    bridge.RetryLevel();
    bridge.SetSuspend(true);
    bridge.SetPopupClosed();
    bridge.SetStateApplyBoosterForAds();
    EXPECT_FALSE(bridge.IsGameEnd());
    EXPECT_FALSE(GameState::Instance().booster_ads);
}

TEST_F(WidgetTest, AGrantIsCompletedEvenWhenItsEffectCannotBeShown) {
    // The empty prefab lacks the widget component, so the coin effect cannot be made. The error is
    // logged, and the jewels must reach the account record all the same.
    overlay.Write("Prefabs/Widget/Popup/EffGetCoinWidget.json", "{}");
    Global::UserMgr().AddItem(1, 50, "shopAd", "");
    EXPECT_EQ(TakeErrors("EffGetCoinWidget"), 1);
    EXPECT_EQ(Do("record ACCOUNT")["record"]["_jewel"], 850);
}

TEST_F(WidgetTest, OfflineTheShopIsNotEvenMade) {
    Do("net none");
    // Lets the game take notice of the lost network before the shop is asked for.
    Frames(1);
    EXPECT_FALSE(Widgets().ShowCoinShopPopup());
    EXPECT_EQ(game->Widgets(), Names{"ConnectionLostPopupWidget"});
    // The refusal comes before creation, so the shop is absent and not just hidden.
    EXPECT_EQ(Widgets().FindWidget("CoinShopPopupWidget"), nullptr);
}

TEST_F(WidgetTest, APlainButtonIsWrappedOnce) {
    using namespace Extension::FindExtension;
    SceneObject& root = SceneObject::Create("Root");
    SceneObject::Create("Play", &root).AddComponent<Platform::Button>();
    const auto* wrapper = FindUIModuleButton(&root, "Play");
    EXPECT_NE(wrapper, nullptr);
    // The wrapper is kept with the button; a second one per search would leave two wrappers on the
    // same button.
    EXPECT_EQ(FindUIModuleButton(&root, "Play"), wrapper);
    // A path that leads to no button, or a null root, gives null.
    EXPECT_EQ(FindUIModuleButton(&root, "."), nullptr);
    EXPECT_EQ(FindUIModuleButton(nullptr, "Play"), nullptr);
}

} // namespace
} // namespace Tolva::Testing
