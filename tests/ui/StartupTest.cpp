/*
 * Follows the road from the title to the lobby when login, sync, saving or an update notice gets
 * in its way, then checks the lobby and the dialogs met there. The server's faults are set before
 * the step that should meet them, and reaching the lobby page shows that the road was not cut.
 * Dialogs are judged by the controls they offer, the answers they send and the sounds they play.
 */
#include <algorithm>

#include "framework/Global.h"
#include "framework/widget/WidgetManager.h"
#include "platform/ui/RectTransform.h"
#include "services/store/IAPManager.h"
#include "ui/ScreenTest.h"
#include "ui/Screens.h"

namespace Tolva::Testing {
namespace {

constexpr const char* Lobby = "LobbyWidget";
constexpr const char* Dialog = "SystemPopupWidget";

using StartupTest = ScreenTest;
using LobbyTest = ScreenTest;

TEST_F(StartupTest, AFailedLoginOrSyncLeadsToTheLobbyAllTheSame) {
    UseServer();
    for (const std::string& route : {LoginRoute, PullRoute}) {
        // Assigning the whole map leaves one faulty route a round, so the login works again when
        // the pull fails.
        server.faults = {{route, WireReply::Http(500, "{}")}};
        RestartToLobby();
        EXPECT_TRUE(CanPress(Lobby, "Play")) << route;
    }
}

TEST_F(StartupTest, TheTitleGoesOnWhileAPurchasesPushWaitsForTheDisk) {
    UseServer();
    RestartToLobby();
    // With the server silent, the first push stays unanswered until serving is switched on again
    // below.
    isServing = false;
    ServeOnlyWhenAsked();
    Lifetime caller;
    const auto buy = [&] {
        constexpr const char* Offer = "tolva.jewels.200";
        Global::RequestIAP(Offer, {caller, [](eStatusCode) { Manager::IAPManager::GrantOffer(Offer); }});
        Press("StorePurchase", "/Buy");
        game->Frames(2);
    };
    // The first purchase's push is on its way; the second's is held, since saves fail.
    buy();
    FailSaves();
    buy();
    // Holds both purchases, though the second has reached neither the disk nor the server.
    const Json bought = Progress();
    server.TakeRoutes();

    // The first push's answer ends the login, so the title's road is taken again.
    server.faults[PushRoute] = WireReply::Http(401, "{}");
    isServing = true;
    game->Until([&] { return ShowsNotice("string_auth_dec"); }, "the notice");
    AnswerNotice();
    game->UntilPage("LobbyPage");
    // No pull and no second push: the renewed login leaves the unsaved purchase alone.
    EXPECT_EQ(server.TakeRoutes(), (std::vector<std::string>{PushRoute, LoginRoute}));
    EXPECT_EQ(Progress(), bought);

    // Once the disk works again, a single push carries what is still owed.
    server.faults.clear();
    FreeSaves();
    Drain();
    EXPECT_EQ(server.TakeRoutes(), std::vector<std::string>{PushRoute});
    EXPECT_EQ(ServerProgress(), bought);
    EXPECT_EQ(TakeErrors("cannot save"), 1);
}

TEST_F(StartupTest, TheRoadGoesOnAfterARecommendedUpdateHasOpenedTheStore) {
    UseServer();
    server.setting = {{"max_version", "9.0.0_9000"}, {"link", "market://details?id=tolva"}};
    Restart();
    AnswerNotice();
    game->UntilPage("LobbyPage");
    const auto links = TakeEvents("link");
    // Asserted rather than expected, since the next line reads the first entry.
    ASSERT_EQ(links.size(), 1U);
    EXPECT_EQ(links[0]["url"], "market://details?id=tolva");
}

TEST(Links, OnlyWebAndStoreAddressesAreOpened) {
    for (const char* link : {"https://a.example/b?c=d", "HTTP://a.example", "itms-apps://a.example/id1"}) {
        EXPECT_TRUE(Screens::IsWebOrStoreLink(link)) << link;
    }
    // Refused are a scheme with nothing behind it, other schemes, bare paths and options, and a
    // web address with a space in front or a line break inside.
    for (const char* link : {"", "https://", "file:///etc/passwd", "tel:1", "--help", "/bin/sh",
                             " https://a.example", "https://a.example\nb"}) {
        EXPECT_FALSE(Screens::IsWebOrStoreLink(link)) << link;
    }
}

TEST_F(StartupTest, TheDialogsTypeSetsItsButtonsAndWhetherItAnswers) {
    using enum eSystemPopupType;
    struct Case {
        eSystemPopupType type;
        std::string buttonKey;
        Texts labels;
        std::vector<bool> answers; ///< to a press of the last button
    };
    // With an empty key the first of two buttons reads Quit; string_btn_update turns it into
    // Update.
    const Case cases[] = {
        {OK, "", {"OK"}, {true}},
        {OKAndCancel, "", {"Quit", "Cancel"}, {false}},
        {OKAndCancel, "string_btn_update", {"Update", "Cancel"}, {false}},
        {OK_HideBottom, "", {"OK"}, {}},
        {OKAndCancel_HideBottom, "", {"Cancel"}, {}},
    };
    RestartToLobby();
    for (const Case& test : cases) {
        std::vector<bool> answers;
        Global::WidgetMgr().ShowSystemPopup(test.type, "string_notice", "string_notice", test.buttonKey,
                                            {*this, [&](bool answer) { answers.push_back(answer); }});
        // Back must neither close the dialog nor answer for the player: the labels are read after
        // it, and the last button is still there to press.
        game->Back();
        Texts labels;
        for (const auto& control : game->Controls()) labels.push_back(control.text);
        EXPECT_EQ(labels, test.labels);
        // The last button is Cancel where there are two, which answers false; the HideBottom types
        // close without an answer.
        AnswerNotice(labels.size() - 1);
        EXPECT_EQ(answers, test.answers);
        EXPECT_FALSE(Shows(Dialog));
    }
}

TEST_F(StartupTest, TheNoticesOpenAndCloseWithThePopupSoundsButTheDialogIsSilent) {
    RestartToLobby();
    // Taking the events empties the log, so a call returns the popup sounds since the one before;
    // the first call below only drops those of the start.
    const auto popupSounds = [this] {
        Texts names;
        for (const Json& event : TakeEvents("sound")) {
            const std::string name = event["name"];
            if (name.find("popup") != std::string::npos) names.push_back(name);
        }
        return names;
    };
    popupSounds();
    auto& widgets = Global::WidgetMgr();
    widgets.ShowConnectionLostPopup();
    Press("ConnectionLostPopupWidget", "OK");
    game->Frames(60); // for the channels to come free
    widgets.ShowAdsCancelPopup();
    Press("CanceledAdsPopupWidget", "Close");
    game->Frames();
    const Texts twice{"sfx_ui_common_popup_open", "sfx_ui_common_popup_close", "sfx_ui_common_popup_open",
                      "sfx_ui_common_popup_close"};
    EXPECT_EQ(popupSounds(), twice);

    widgets.ShowSystemPopup(eSystemPopupType::OK, "string_notice", "string_notice");
    AnswerNotice();
    EXPECT_EQ(popupSounds(), Texts{});
}

TEST_F(LobbyTest, TheBackKeyAsksBeforeItQuits) {
    RestartToLobby();
    game->Back();
    Press(Dialog, "btn_green");
    game->Back();
    // By now green has closed one dialog and Back has opened another, and neither has asked to
    // quit.
    EXPECT_FALSE(Platform::Runtime::Current().IsQuitRequested());
    Press(Dialog, "btn_red");
    EXPECT_TRUE(Platform::Runtime::Current().IsQuitRequested());
}

TEST_F(LobbyTest, TooltipsTakeTurnsAndTheBarShowsTheLevelsDone) {
    WriteTable("stages", Json::parse(R"([{"id": 1, "startLevel": 1, "endLevel": 10,
        "list": [{"scriptKeys": "string_music"}, {"scriptKeys": "string_sound"}]}])"));
    RestartToLobby();
    Do("level 3");
    RestartToLobby();
    // Level 3 means that two of the ten levels are done, which fills the bar to 131.
    EXPECT_FLOAT_EQ(Part(Lobby, "Progress/Front").GetComponent<Platform::RectTransform>()->Size().x, 131);

    const std::string tooltip = "Background/Stage_1/tooltip/txt_msg";
    // The stage's two remarks take turns, with the second of the list up at this point; 600 more
    // frames bring the first.
    game->Frames(100);
    EXPECT_EQ(TextOf(Lobby, tooltip), "Sound");
    Press(Lobby, "Stage_1");
    EXPECT_EQ(TextOf(Lobby, tooltip), "Sound") << "a press must not cut a remark short";
    game->Frames(600);
    EXPECT_EQ(TextOf(Lobby, tooltip), "Music");
}

TEST_F(LobbyTest, AStoryWithoutTooltipsOrAPictureStillLeadsToTheStartPopup) {
    // The stage has no list of remarks, and its id is the value that row 8 of the common table
    // holds.
    WriteTable("stages",
               Json::parse(R"([{"id": 77, "startLevel": 1, "endLevel": 9, "isExistStageEvent": true}])"));
    WriteTable("common",
               Json::parse(R"([{"id": 1, "value": 5}, {"id": 7, "value": 9}, {"id": 8, "value": 77}])"));
    RestartToLobby();
    Press(Lobby, "choice_3");
    game->UntilWidget("GameStartPopupWidget");
    // No picture was put up for this stage, yet the choice above could be pressed.
    EXPECT_EQ(Part(Lobby, "Background").ChildCount(), 0);
}

} // namespace
} // namespace Tolva::Testing
