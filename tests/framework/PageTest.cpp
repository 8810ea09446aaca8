/*
 * Drives page transitions through Global::PageMgr() and compares the order of the steps they cause
 * with expected lists. Probe pages, a watching manager and the completion callback set up in Go
 * append to one shared list; Finish runs the game until no transition is under way, then hands the
 * list over and empties it. The fixture boots, registers its pages and watcher and completes a
 * first transition to AlphaPage in scene One, so the tests start there with an empty list.
 */
#include <algorithm>
#include <functional>

#include "framework/page/PageManager.h"
#include "platform/core/Format.h"
#include "support/IdleGame.h"

namespace Tolva::Testing {
namespace {

// Shared by pages, watcher and callbacks so that it shows their order relative to each other. The
// Finish in the fixture's constructor also drops what an earlier test may have left here.
Names calls;
// One-shot action for the next probe page that initialises; empty means there is none.
std::function<void()> onInitialize;

template <char Letter>
struct ProbePage : PageBase {
    // The step has to become a std::string first, since adding a char to a const char* would move
    // the pointer instead of joining texts.
    static void Note(const char* step) { calls.push_back(Letter + std::string(step)); }

    Routine OnEnter(float progress) override {
        Note(".enter");
        co_yield PageBase::OnEnter(progress);
    }
    void OnInitialize() override {
        Note(".initialize");
        // Emptied before it is run: the action may start a transition whose own page initialises
        // later and would otherwise run it again.
        if (const auto action = std::exchange(onInitialize, {})) action();
    }
    void OnFinalize() override { Note(".finalize"); }
    void OnExit() override {
        Note(".exit");
        PageBase::OnExit();
    }
    void OnAndroidBackKey() override { Note(".back"); }
};

struct AlphaPage : ProbePage<'A'> {};
struct BetaPage : ProbePage<'B'> {};
struct GammaPage : ProbePage<'G'> {};

struct PageWatcher : Manager::GlobalManagerBase<Manager::ManagerSettingBase> {
    void OnPageEnter(std::string_view page, bool sceneLoad) override {
        calls.push_back(std::string(page) + (sceneLoad ? " loaded" : " in place"));
    }
    Routine OnPageExit() override {
        calls.emplace_back("managers.exit");
        co_yield EndOfFrame{};
    }
};

class PageTest : public IdleGame {
protected:
    PageTest() {
        // Marker gives the tests an object that belongs to the scene, whose survival shows that
        // the scene was kept.
        for (const char* scene : {"One", "Two", "Three"})
            overlay.Write(Platform::Format("Scenes/{0}.json", scene),
                          R"({"children": [{"name": "Marker"}]})");
        Boot();
        auto& pages = Page::PageRegistry::Instance();
        pages.Add<AlphaPage>("AlphaPage");
        pages.Add<BetaPage>("BetaPage");
        pages.Add<GammaPage>("GammaPage");
        Global::Instance().AddManager(watcher);
        Go("AlphaPage", "One");
        Finish();
    }
    // Quit runs in the destructor's body, thus before the member watcher, which is registered with
    // Global, is destroyed.
    ~PageTest() override { Quit(); }

    void Go(const std::string& page, const std::string& scene) {
        // The page name is captured by copy because the callback can run many frames after Go and
        // its arguments are gone.
        const auto note = [page](ePageTransitionErrorCode code) {
            calls.push_back(page + (code == ePageTransitionErrorCode::Success ? " done" : " failed"));
        };
        Global::PageMgr().Transition(LoadingInfo{.PageName = page,
                                                 .SceneName = scene,
                                                 .IsShowLoadingWidget = true,
                                                 .OnActionCompleted = {*this, note}});
    }
    Names Finish() {
        game->Until([] { return !Global::PageMgr().IsTransitioning(); }, "the transition's end");
        return std::exchange(calls, {});
    }

    PageWatcher watcher;
};

TEST_F(PageTest, WithinASceneNothingIsReleased) {
    const Ref<SceneObject> marker = Platform::TheScene().Root().Find("Marker");
    // The lower-case "one" names the loaded scene "One". The steps then say "in place" and lack
    // "managers.exit", so a difference in case does not count as another scene.
    Go("BetaPage", "one");
    EXPECT_TRUE(game->IsShowing("LoadingPopupWidget"));
    EXPECT_EQ(Finish(), (Names{"A.finalize", "A.exit", "BetaPage in place", "B.enter", "B.initialize",
                               "BetaPage done"}));
    EXPECT_TRUE(marker);
    EXPECT_FALSE(game->IsShowing("LoadingPopupWidget"));
}

TEST_F(PageTest, AnotherSceneIsLoadedAfterTheManagersExitAndPagesAreReused) {
    const PageBase* alpha = Global::PageMgr().CurrentPage();
    Go("BetaPage", "Two");
    EXPECT_EQ(Finish(), (Names{"A.finalize", "A.exit", "managers.exit", "BetaPage loaded", "B.enter",
                               "B.initialize", "BetaPage done"}));
    EXPECT_EQ(Platform::TheScene().Name(), "Two");
    // The page object outlives its scene and is merely unsubscribed, which is why the pointer can
    // be compared again after the way back.
    EXPECT_FALSE(alpha->IsSubscribed());

    Global::PageMgr().TransitionWithBackPage(0, 0, false, false, {});
    Finish();
    EXPECT_EQ(Global::PageMgr().CurrentPage(), alpha);
    EXPECT_EQ(Platform::TheScene().Name(), "One");
}

TEST_F(PageTest, TheBackKeyIsLockedWhileTheSceneChanges) {
    Go("BetaPage", "Two");
    // Three frames leave the transition unfinished, so the first key press must not reach
    // AlphaPage. The press after Finish arrives at BetaPage.
    Frames(3);
    game->Back();
    EXPECT_EQ(std::ranges::count(Finish(), "A.back"), 0);
    game->Back();
    EXPECT_EQ(Finish(), Names{"B.back"});
}

TEST_F(PageTest, AnInterruptionAtAnyFrameLeavesEachPageOnceAndEndsInAWholeScene) {
    for (const std::string target : {"One", "Two", "Three"}) {
        // Moves the interruption through the transition frame by frame, starting before its first
        // frame; wasInterrupted tells whether the cut came before its end.
        for (int frames = 0; frames < 30; ++frames) {
            SCOPED_TRACE(target + " after " + std::to_string(frames));
            Go("BetaPage", "Two");
            Frames(frames);
            const bool wasInterrupted = Global::PageMgr().IsTransitioning();
            Go("GammaPage", target);
            const Names steps = Finish();
            const auto count = [&](const char* step) { return std::ranges::count(steps, step); };

            EXPECT_EQ(count("A.exit"), 1);
            // An early cut may come before BetaPage is entered, so the count can be 0, but an
            // entered page must be left.
            EXPECT_EQ(count("B.exit"), count("B.enter"));
            // An interrupted transition never reports success; its callback must not be mistaken
            // for that of the one replacing it.
            EXPECT_EQ(count("BetaPage done"), wasInterrupted ? 0 : 1);
            // Managers that gave up the scene must hear of a loaded one.
            if (count("managers.exit") > 0 && count("BetaPage loaded") == 0)
                EXPECT_EQ(count("GammaPage loaded"), 1);
            EXPECT_EQ(steps.back(), "GammaPage done");
            EXPECT_EQ(Platform::TheScene().Name(), target);

            // Restores the starting point, without which the next round would not count exactly
            // one "A.exit". The steps of the way back are thrown away.
            Go("AlphaPage", "One");
            Finish();
        }
    }
}

TEST_F(PageTest, APageThatMovesOnWhileInitialisingKeepsTheLoadingWidgetUp) {
    // Runs inside BetaPage's OnInitialize, so the second transition begins before the first has
    // reported its end.
    onInitialize = [this] { Go("GammaPage", "Three"); };
    Go("BetaPage", "Two");
    game->afterFrame = [this] {
        EXPECT_EQ(game->IsShowing("LoadingPopupWidget"), Global::PageMgr().IsTransitioning());
    };
    const Names steps = Finish();
    EXPECT_EQ(std::ranges::count(steps, "BetaPage done"), 0);
    EXPECT_EQ(steps.back(), "GammaPage done");
}

TEST_F(PageTest, AnUnknownPageReportsFailure) {
    // The empty scene name keeps the current scene, hence "in place". AlphaPage has already been
    // left when the unknown page fails, so no current page remains.
    Go("NowherePage", "");
    EXPECT_EQ(Finish(), (Names{"A.finalize", "A.exit", "NowherePage in place", "NowherePage failed"}));
    EXPECT_EQ(TakeErrors("NowherePage"), 1);
    EXPECT_EQ(Global::PageMgr().CurrentPage(), nullptr);
    // Nothing is expected afterwards; it is enough that the key causes no crash without a current
    // page.
    game->Back();
}

TEST_F(PageTest, AMissingSceneEndsTheRun) {
    Go("BetaPage", "Nowhere");
    // The failed load surfaces as an exception out of Frames, within 60 frames, and leaves exit
    // code 1.
    EXPECT_THROW(Frames(60), Drive::CommandError);
    EXPECT_EQ(TakeErrors("Nowhere.json"), 1);
    EXPECT_EQ(Platform::Runtime::Current().ExitCode(), 1);
}

} // namespace
} // namespace Tolva::Testing
