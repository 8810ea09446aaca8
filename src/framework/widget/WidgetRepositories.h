#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/widget/WidgetRepository.h"

namespace Tolva::Resource::Unit {
class PrefabResource;
}

namespace Tolva::Widget {

/// The widget manager's stock: makes widgets from templates, places them on three panels, and keeps them
/// for the page or for the run.
class WidgetRepositories {
public:
    /// Tells whether a widget is of the class that was asked for.
    using ClassTest = bool (*)(const WidgetBase&);

    /// Finds the panels in the scene or builds them under `host`, then loads the system popups.
    /// No widget can be made before.
    void OnEnter(SceneObject& host);

    /// An existing widget, placed again, or a new one. Null when the template holds no such widget.
    WidgetBase* CreateWidget(std::string_view path, bool dontDestroyOnLoad, ClassTest isWanted);
    Routine OnCreateWidgetAsync(std::string path, bool dontDestroyOnLoad, ClassTest isWanted,
                                std::function<void(WidgetBase*)> action);
    WidgetBase* FindWidget(std::string_view widgetType) const;
    /// False when nothing was registered under that path or name.
    bool RemoveWidget(std::string_view widgetType);

    void HideAllWidgets(float deactiveTime) const;
    std::vector<WidgetBase*> GetAllActivePopupWidget() const;
    bool IsAnyPopupOnScreen() const;
    std::vector<WidgetBase*> GetAllActiveWidget() const;
    void UpdateShown(void (WidgetBase::*operation)(float), float dt) const;
    /// Destroys the page's widgets, and with `dontDestroy` those of the run too.
    void FinalizeWidgets(bool dontDestroy);

    /// The last part of a path, or of a dotted class name.
    static std::string_view UIPathToName(std::string_view path);

private:
    void InitializeUiPanel(SceneObject& host);
    void InitializeSystemWidget();
    WidgetBase* Reuse(std::string_view path, bool dontDestroyOnLoad);
    WidgetBase* LoadWiget(std::string_view path, const Resource::Unit::PrefabResource* unit,
                          bool dontDestroyOnLoad, ClassTest isWanted);
    void InitWidget(std::string_view path, WidgetBase& widget) const;
    void AddWidget(std::string_view path, WidgetBase& widget, bool dontDestroyOnLoad);

    bool _isEntered = false;
    Ref<SceneObject> _staticPanel;  ///< Screens.
    Ref<SceneObject> _dynamicPanel; ///< Popups.
    Ref<SceneObject> _systemPanel;  ///< System popups.
    WidgetRepository _pageWidgets;
    WidgetRepository _runWidgets;
};

} // namespace Tolva::Widget
