/*
 * Starts, stops and restarts the whole game in one process and checks its root object: the
 * managers it creates, the render size, the reaction to a returning connection and the version
 * text. Launch begins a run and Quit ends it, while overlay files, options and saves carry over to
 * the next run of the same test. A test that needs a changed option or file therefore sets it
 * before Launch.
 */
#include "data/user/UserManager.h"
#include "framework/ManagerBase.h"
#include "framework/widget/WidgetManager.h"
#include "support/IdleGame.h"

namespace Tolva::Manager {

// In this namespace, so that their names are the bare class names.
struct ProbeManager : GlobalManagerBase<ManagerSettingBase> {};
// Differs from ProbeManager in case only, to show that manager names are compared without regard
// to case.
struct PROBEManager : GlobalManagerBase<ManagerSettingBase> {};

} // namespace Tolva::Manager

namespace Tolva::Testing {
namespace {

using Platform::Runtime;
using GlobalTest = IdleGame;

TEST_F(GlobalTest, CreatesTheManagersInOrderInEveryRunOfAProcess) {
    // The later runs show that quitting has cleared the root, so the managers are created afresh
    // instead of piling up.
    for (int run = 0; run < 3; ++run) {
        Launch().UntilPage("SplashPage");
        Names names;
        for (const auto* manager : Global::Instance().Managers()) names.push_back(manager->Name());
        EXPECT_EQ(names, (Names{"BroadcastManager", "ResourceManager", "NetManager", "GameDataManager",
                                "LocalizationManager", "UserManager", "SoundManager", "WidgetManager",
                                "PageManager", "GameManager", "IAPManager", "CrossPromotionManager",
                                "TutorialManager", "AppEventDataManager", "AppsflyerManager", "AdsManager",
                                "FacebookManager", "BrazeManager", "FirebaseManager"}));
        EXPECT_FALSE(Platform::TheDevice().multiTouch);
        Quit();
        EXPECT_EQ(Global::RootSceneObject(), nullptr);
    }
}

TEST_F(GlobalTest, QuitsCleanlyAtAnyPointOfTheStartUp) {
    for (const int frames : {0, 1, 2, 3, 95, 100, 110, 120, 125, 130, 140, 150, 160, 175, 200}) {
        Launch().Frames(frames);
        EXPECT_EQ(Runtime::Current().ExitCode(), 0) << frames;
    }
}

TEST_F(GlobalTest, ASecondRootDestroysItselfAndLeavesTheFirstRunning) {
    Boot();
    const SceneObject* first = Global::RootSceneObject();
    // A Ref turns false when its object is destroyed, so it can still be asked afterwards.
    const Ref<SceneObject> second = &SceneObject::Create("Second");
    second->AddComponent<Global>();
    Frames(2);
    EXPECT_FALSE(second);
    EXPECT_EQ(Global::RootSceneObject(), first);
    EXPECT_TRUE(Global::IsInitialized());
}

TEST_F(GlobalTest, AManagerNeedsItsOwnSettingAndAFreeName) {
    Boot();
    auto& setting = SceneObject::Create("Host").AddComponent<Manager::ManagerSettingBase>();
    EXPECT_THROW(Manager::WidgetManager().OnAppStart(&setting), std::runtime_error);

    Manager::ProbeManager probe;
    Manager::PROBEManager sameName;
    probe.OnAppStart(&setting);
    sameName.OnAppStart(&setting);
    EXPECT_EQ(probe.RootObject()->FullPath(), "Host/ProbeManager");
    Global& root = Global::Instance();
    root.AddManager(probe);
    root.AddManager(sameName);
    EXPECT_EQ(root.Managers().back(), &probe);
    // The root holds pointers to these local managers, so probe must be taken out before the test
    // ends. sameName was refused and needs nothing.
    root.RemoveManager("probemanager");
    EXPECT_EQ(root.Managers().size(), 19U);
}

TEST_F(GlobalTest, AStartUpThatThrowsEndsTheRunAndKeepsTheSaves) {
    Boot();
    Global::UserMgr().IncJewel(5);
    Quit();

    overlay.Write("Prefabs/MainMixer.json", R"({"NoSuchComponent": {}})");
    Launch();
    EXPECT_EQ(TakeErrors("NoSuchComponent"), 1);
    EXPECT_EQ(Runtime::Current().ExitCode(), 1);
    EXPECT_FALSE(Global::IsInitialized());
    Quit();

    std::filesystem::remove(overlay.Path() / "Prefabs/MainMixer.json");
    Launch();
    // The 5 jewels added before the failed run are still there on top of the starting 800, so that
    // run has not overwritten the save.
    EXPECT_EQ(Global::UserMgr().GetJewel(), 805);
}

TEST_F(GlobalTest, ChoosesTheRenderSizeFromTheScreensShape) {
    struct Case {
        Vec2Int screen;
        Vec2Int render;
        float match;
    };
    // A screen no wider in shape than 720 by 1280 fixes the width: 1334 * 720 / 750 = 1280.64, cut
    // to 1280. A wider one fixes the height instead: 1668 * 1280 / 2388 = 894.07, cut to 894.
    for (const Case& expected : {Case{{1080, 2340}, {720, 1560}, 0}, Case{{1080, 1920}, {720, 1280}, 0},
                                 Case{{750, 1334}, {720, 1280}, 0}, Case{{1536, 2048}, {960, 1280}, 1},
                                 Case{{1668, 2388}, {894, 1280}, 1}}) {
        options.game.screenSize = expected.screen;
        Launch();
        EXPECT_EQ(Platform::TheDevice().renderSize, expected.render) << expected.screen.x;
        EXPECT_EQ(Global::Instance().ScreenMatchMode, expected.match) << expected.screen.x;
    }
    options.game.platform = Platform::PlatformKind::Desktop;
    Launch();
    EXPECT_EQ(Global::Instance().ModeHeight, 0);
}

TEST_F(GlobalTest, OnlyAReturningConnectionLogsInOrPushes) {
    const auto requestsAfter = [this](std::string_view command) {
        Do(command);
        Frames(60);
        Names paths;
        for (const Json& event : TakeEvents("http")) paths.push_back(event["path"]);
        return paths;
    };
    options.game.offline = true;
    Boot();
    Global::UserMgr().MarkNeedSyncPost();
    EXPECT_EQ(requestsAfter("net carrier"), (Names{"/users/login", "/sync"}));
    // Going from carrier to lan never loses the connection, so it asks for nothing.
    EXPECT_EQ(requestsAfter("net lan"), Names{});
    EXPECT_EQ(requestsAfter("net none"), Names{});
    EXPECT_FALSE(Global::IsConnected());
    // The connection does return here, but the login is done already and nothing waits to be
    // pushed.
    EXPECT_EQ(requestsAfter("net lan"), Names{});

    Do("net none");
    Frames(1);
    // As every spend is, this one is pushed, and offline that leaves it waiting for the connection.
    Global::UserMgr().UseUserItem(101);
    Global::RequestSyncPost({});
    EXPECT_EQ(requestsAfter("net lan"), Names{"/sync"});
    EXPECT_FALSE(Global::UserMgr().NeedSyncPost());
}

TEST_F(GlobalTest, WritesTheFullVersion) {
    Launch();
    Platform::TheDevice().appVersion = "1.12.7";
    // The number after the underscore is 1 * 10000 + 12 * 100 + 7 = 11207. It needs three parts,
    // so a version of two throws.
    EXPECT_EQ(Global::GetFullVersion(), "1.12.7_11207");
    Platform::TheDevice().appVersion = "1.2";
    EXPECT_THROW(Global::GetFullVersion(), std::runtime_error);
}

} // namespace
} // namespace Tolva::Testing
