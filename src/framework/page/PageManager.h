#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ManagerBase.h"
#include "framework/page/LoadingInfo.h"
#include "framework/page/PageBase.h"

namespace Tolva::Manager {

/// Hosts the transition routine, and offers a plain colour fade.
class PageManagerSetting : public ManagerSettingBase {
public:
    bool IsFading() const { return _isFading; }
    Color FadeColor() const { return _color; }

    /// Takes the colour's alpha from 0 to 1 over `duration` seconds, or back when `inverse`.
    Routine OnFadeRoutine(float duration, bool inverse);

protected:
    void Load(const Fields& fields) override;

private:
    Color _color{0, 0, 0, 1};
    bool _isFading = false;
};

/// Keeps the pages and runs the transitions between them, one at a time.
class PageManager final : public GlobalManagerBase<PageManagerSetting> {
public:
    /// Enters the splash page.
    void OnEnter() override;
    void OnUpdate(float dt) override;
    void OnAppEnd() override;

    /// Stops the running transition, if any, and starts this one.
    void Transition(const PageTransition& data) { Transition(data.Info); }
    void Transition(const LoadingInfo& info);
    /// Returns to the page and the scene left last; nothing when no page has been left yet.
    void TransitionWithBackPage(float fadeInDuration, float fadeOutDuration, bool isAsync, bool showloading,
                                Callback<ePageTransitionErrorCode> completed);
    bool IsTransitioning() const { return _transitionRoutine.IsRunning(); }

    void AddPage(std::unique_ptr<PageBase> page);
    /// The first page made so far whose dotted class name contains `key`, in any letter case.
    PageBase* FindPage(std::string_view key) const;

    /// Null before the first transition.
    PageBase* CurrentPage() const { return _currentPage; }
    const std::string& CurrentPageName() const { return _currentPageName; }
    /// The scene that was left last.
    const std::string& PriviousResourceName() const { return _priviousResourceName; }
    /// The dotted class name of the page that was left last.
    const std::string& PriviousPageTypeName() const { return _priviousPageTypeName; }

private:
    Routine RunTransition(LoadingInfo info);
    void LeaveCurrentPage();
    bool NeedsSceneLoad(std::string_view sceneName) const;
    Routine ChangeScene(std::string sceneName);
    Routine EnterPage(std::string pageName);
    PageBase* FindOrCreatePage(std::string_view pageName);

    std::vector<std::unique_ptr<PageBase>> _pages;
    PageBase* _currentPage = nullptr;
    std::string _currentPageName;
    std::string _priviousResourceName;
    std::string _priviousPageTypeName;
    RoutineHandle _transitionRoutine;

    // What an interrupted transition leaves to the one that takes over.
    bool _isPageEntered = false;                ///< The current page has not been told that it is left.
    std::optional<std::string> _abandonedScene; ///< Given up since the managers last heard of a page.
};

} // namespace Tolva::Manager
