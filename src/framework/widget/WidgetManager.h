#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ManagerBase.h"
#include "framework/command/CommandManager.h"
#include "framework/resource/SpriteRepository.h"
#include "framework/widget/WidgetBase.h"
#include "framework/widget/WidgetRepositories.h"

namespace Tolva::TableData {
struct StageInfo;
}

namespace Tolva::Manager {

/// The buttons of the system dialog.
enum class eSystemPopupType { OK = 0, OKAndCancel = 1, OK_HideBottom = 2, OKAndCancel_HideBottom = 3 };

class WidgetManagerSetting : public ManagerSettingBase {};

/// Owns every widget and popup. A widget is named by its template's path below the widget folder; only the
/// last part of the path identifies it, in any letter case. Pointers given out stay valid for the frame.
class WidgetManager final : public GlobalManagerBase<WidgetManagerSetting> {
public:
    void OnAppStart(ManagerSettingBase* managerSetting) override;
    void OnAppEnd() override;
    /// Makes the panels and the four system popups.
    void OnEnter() override;
    void OnLeave() override;
    /// Destroys the page's widgets.
    Routine OnPageExit() override;
    void OnUpdate(float dt) override;
    void OnLateUpdate(float dt) override;
    void OnFixedUpdate(float fdt) override;

    /// Finds the widget or makes it, for this page or for the whole run, and places it on the current page.
    /// Null when there is no such template or the widget is no `T`.
    template <class T = WidgetBase>
    T* CreateWidget(std::string_view path, bool dontDestroyOnLoad = false) {
        return dynamic_cast<T*>(_widgetRepositories.CreateWidget(path, dontDestroyOnLoad, &IsA<T>));
    }

    /// The same with the template loaded across frames. `action` is called once, with the widget or null.
    template <class T = WidgetBase>
    Routine OnCreateWidgetAsync(std::string path, std::function<void(T*)> action,
                                bool dontDestroyOnLoad = false) {
        auto handOver = [action = std::move(action)](WidgetBase* widget) {
            if (action) action(dynamic_cast<T*>(widget));
        };
        return _widgetRepositories.OnCreateWidgetAsync(std::move(path), dontDestroyOnLoad, &IsA<T>,
                                                       std::move(handOver));
    }

    /// A widget that exists already, or null.
    template <class T = WidgetBase>
    T* FindWidget(std::string_view widgetType) const {
        return dynamic_cast<T*>(_widgetRepositories.FindWidget(widgetType));
    }

    /// Takes the widget's name out of the registries. Its object stays until its page or the run ends.
    void RemoveWidget(const WidgetBase* widgetBase);
    /// Hides every shown widget but the system popups.
    void HideAllWidgets(float deactiveTime);
    /// The shown popups but the loading overlay, back to front.
    std::vector<WidgetBase*> GetAllActivePopupWidget() const;
    /// A popup but the loading overlay is shown, or hidden and still fading out.
    bool IsAnyPopupOnScreen() const;
    /// Every shown widget, registered or not, back to front.
    std::vector<WidgetBase*> GetAllActiveWidget() const;
    /// By its path below the sprite folder; null when there is none.
    std::shared_ptr<Platform::Sprite> GetSprite(std::string_view name);

    /// Records the step to a flow widget and hides the flow widget before it.
    void AddFlow(WidgetBase& currentWidget, float activeTime);
    /// Undoes the newest step of the flow.
    void BackFlow();

    // Shortcuts to the shared dialogs and popups. Each makes its popup for the page when it does not exist,
    // and logs an error and does nothing when the template is missing. Texts are language keys.

    /// Shows a widget of any class unless it is shown. Null when it cannot be made.
    WidgetBase* ShowWidget(std::string_view widgetName, float activeTime = 0);
    /// There is one dialog: a second call replaces the first, whose callback is then never called.
    /// `completed` is told whether the first button was pressed.
    void ShowSystemPopup(eSystemPopupType systemPopupType, const std::string& title,
                         const std::string& message, const std::string& textButton = {},
                         Callback<bool> completed = {});
    /// The notice that the ad is not ready yet.
    void ShowSystemPopupWaitAds();
    /// The network wait and the page transition share the loading overlay; a wait leaves a shown one alone.
    void ShowWaitNetwork();
    void HideWaitNetwork();
    void ShowLoadingWidget(float activeTime, const std::string& currentPageName,
                           const std::string& nextPageName);
    void HideLoadingWidget(float deactiveTime);
    void ShowConnectionLostPopup();
    void ShowAdsCancelPopup();
    /// Loads the level and makes it the current one. One that does not load gets the coming-soon notice.
    void ShowGameStartPopup(int level);
    /// Offline it shows the connection-lost notice instead. True when the shop is shown.
    bool ShowCoinShopPopup();
    void ShowGameGoalPopup();
    void ShowComingSoonPopup();
    void ShowLifeShopPopup();
    void ShowEpisodePopup(const TableData::StageInfo& stageInfo, float activeTime);
    void ShowEffGetCoin();
    void HideEffGetCoin();
    /// Offers `itemCnt` of an item to claim; the grant is logged with `type` and `summary`.
    void ShowEffGetCoinClaim(int itemID, int itemCnt, const std::string& type, const std::string& summary);
    /// The effect adds the moves to the level when it closes.
    void ShowEffGetMove(int cnt);

private:
    template <class T>
    static bool IsA(const WidgetBase& widget) {
        return dynamic_cast<const T*>(&widget) != nullptr;
    }
    template <class T = WidgetBase>
    T* RequirePopup(std::string_view path);
    bool ShowPopup(std::string_view path);

    Widget::WidgetRepositories _widgetRepositories;
    SpriteRepository _spriteRepository;
    CommandManager _commandManager;
    std::string _currentUIName; ///< The current flow widget.
};

} // namespace Tolva::Manager

namespace Tolva {
using Manager::eSystemPopupType;
} // namespace Tolva
