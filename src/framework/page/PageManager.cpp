/*
 * Runs a page change as one routine: cover the screen, leave the current page, load a scene if
 * needed, enter the new page, then uncover and report. A new transition stops the running one at
 * whichever yield it has reached, so `_isPageEntered` and `_abandonedScene` carry the half-done
 * work over to its successor. `_pages` owns the pages and `_currentPage` only points at one of
 * them.
 */
#include "framework/page/PageManager.h"

#include <utility>

#include "framework/Global.h"
#include "framework/page/PageRegistry.h"
#include "framework/resource/ResourceManager.h"
#include "framework/util/Fade.h"
#include "framework/util/StringUtil.h"
#include "framework/util/TypeAsist.h"
#include "framework/widget/WidgetManager.h"
#include "platform/core/Log.h"
#include "platform/scene/Fields.h"

namespace Tolva::Manager {

void PageManagerSetting::Load(const Fields& fields) {
    ManagerSettingBase::Load(fields);
    fields.Read("_color", _color);
}

Routine PageManagerSetting::OnFadeRoutine(float duration, bool inverse) {
    // A zero or negative duration leaves both the alpha and the flag as they are.
    if (duration <= 0) co_return;
    _isFading = true;
    co_yield Fade(duration, inverse, [this](float alpha) { _color.a = alpha; });
    _isFading = false;
}

void PageManager::OnEnter() {
    _currentPageName = TypeAsist::ToName(ePageType::SPLASH_PAGE);
    // With no scene name `NeedsSceneLoad` answers false, so the first page opens in the scene that
    // is already active.
    Transition(LoadingInfo{.PageName = _currentPageName});
}

void PageManager::OnUpdate(float dt) {
    if (_currentPage) _currentPage->OnUpdate(dt);
}

void PageManager::OnAppEnd() {
    // Stopped first, since the routine would go on to use the pages that are cleared below.
    _transitionRoutine.Stop();
    _currentPage = nullptr;
    _pages.clear();
    GlobalManagerBase::OnAppEnd();
}

void PageManager::Transition(const LoadingInfo& info) {
    _transitionRoutine.Stop();
    _transitionRoutine = Setting()->StartRoutine(RunTransition(info));
}

void PageManager::TransitionWithBackPage(float fadeInDuration, float fadeOutDuration, bool isAsync,
                                         bool showloading, Callback<ePageTransitionErrorCode> completed) {
    if (_priviousPageTypeName.empty()) return;
    Transition(LoadingInfo{_priviousPageTypeName, _priviousResourceName, fadeInDuration, fadeOutDuration,
                           isAsync, showloading, std::move(completed)});
}

void PageManager::AddPage(std::unique_ptr<PageBase> page) {
    if (page) _pages.push_back(std::move(page));
}

PageBase* PageManager::FindPage(std::string_view key) const {
    for (const auto& page : _pages) {
        if (StringUtil::ContainsIgnoreCase(page->HandlerName(), key)) return page.get();
    }
    return nullptr;
}

// `info` is taken by value because the routine outlives the call and callers pass temporaries.
Routine PageManager::RunTransition(LoadingInfo info) {
    if (info.IsShowLoadingWidget && !info.IsAsync) {
        const std::string pageLeft = _currentPage ? _currentPage->HandlerName() : "";
        Global::WidgetMgr().ShowLoadingWidget(info.FadeInDuration, pageLeft, info.PageName);
    }
    co_yield EndOfFrame{};

    if (_currentPage) {
        LeaveCurrentPage();
    } else {
        co_yield EndOfFrame{};
    }
    if (NeedsSceneLoad(info.SceneName)) co_yield ChangeScene(info.SceneName);
    co_yield EnterPage(info.PageName);
    // A page that starts the next transition while it initialises ends this one here.
    co_yield EndOfFrame{};

    if (info.IsShowLoadingWidget) Global::WidgetMgr().HideLoadingWidget(info.FadeOutDuration);
    // The handle is cleared before the callback, which can then start the next transition without
    // stopping this routine.
    _transitionRoutine = {};
    info.OnActionCompleted(_currentPage ? ePageTransitionErrorCode::Success
                                        : ePageTransitionErrorCode::Failure);
}

void PageManager::LeaveCurrentPage() {
    // Reading the flag also clears it, so a page hears once that it is left, even if this
    // transition is interrupted and the next one comes through here with the same `_currentPage`.
    if (!std::exchange(_isPageEntered, false)) return;
    _priviousPageTypeName = _currentPage->HandlerName();
    _currentPage->OnFinalize();
    _currentPage->OnExit();
}

bool PageManager::NeedsSceneLoad(std::string_view sceneName) const {
    if (sceneName.empty()) return false;
    // A scene that an interrupted transition began to tear down cannot be stayed in.
    const std::string& activeScene = Platform::TheScene().Name();
    // With "Lobby" active, a request for "lobby" loads nothing, unless `_abandonedScene` holds
    // "Lobby"; when it is unset it equals no name.
    return !StringUtil::EqualsIgnoreCase(sceneName, activeScene) || _abandonedScene == activeScene;
}

Routine PageManager::ChangeScene(std::string sceneName) {
    // Marked before the first yield, so a stop at any later point leaves the mark for the next
    // transition. `EnterPage` takes it off.
    _abandonedScene = Platform::TheScene().Name();
    if (_currentPage) co_yield Global::Instance().OnPageExit();
    // Read before the load, which replaces the active scene and its name.
    _priviousResourceName = Platform::TheScene().Name();
    co_yield ResourceManager::LoadSceneAsync(std::move(sceneName));
}

Routine PageManager::EnterPage(std::string pageName) {
    _currentPage = FindOrCreatePage(pageName);
    // The mark also tells that a scene was given up, by this transition or by an interrupted one,
    // and taking it here reports that once.
    const bool sceneLoad = std::exchange(_abandonedScene, std::nullopt).has_value();
    Global::Instance().OnPageEnter(pageName, sceneLoad);
    if (!_currentPage) {
        Platform::Log::Error("There is no page named \"{0}\"", pageName);
        co_return;
    }
    _currentPageName = pageName;
    // Set before the entry routine runs, so a page interrupted during its entry still gets
    // `OnFinalize` and `OnExit`.
    _isPageEntered = true;
    co_yield _currentPage->OnEnter(0);
    _currentPage->OnInitialize();
}

PageBase* PageManager::FindOrCreatePage(std::string_view pageName) {
    if (PageBase* known = FindPage(pageName)) return known;
    std::unique_ptr<PageBase> page = Page::PageRegistry::Instance().Make(pageName);
    // The pointer is taken before ownership moves to `_pages`. For an unknown name it is null,
    // `AddPage` adds nothing, and the transition ends in `Failure`.
    PageBase* made = page.get();
    AddPage(std::move(page));
    return made;
}

} // namespace Tolva::Manager
