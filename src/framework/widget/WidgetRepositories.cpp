#include "framework/widget/WidgetRepositories.h"

#include <algorithm>

#include "framework/Constants.h"
#include "framework/Global.h"
#include "framework/page/PageManager.h"
#include "framework/resource/ResourceManager.h"
#include "framework/util/SceneObjectFactory.h"
#include "framework/util/StringUtil.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Template.h"

namespace Tolva::Widget {
namespace {

constexpr int SystemPopupOrder = 10000;
constexpr const char* StaticPanelName = "StaticPanel";
constexpr const char* DynamicPanelName = "DynamicPanel";
constexpr const char* SystemPanelName = "SystemPanel";

SceneObject* FindPanel(const std::vector<SceneObject*>& roots, std::string_view name) {
    const auto isPanel = [&](const SceneObject& object) {
        return StringUtil::ContainsIgnoreCase(object.name, name);
    };
    for (SceneObject* root : roots) {
        if (SceneObject* panel = root->FindFirst(isPanel)) return panel;
    }
    return nullptr;
}

void PlaceUnder(SceneObject& object, SceneObject* parent) {
    object.SetParent(parent, Platform::Keep::World);
    object.localPosition = {};
    object.localRotation = 0;
}

std::vector<WidgetBase*> Joined(std::vector<WidgetBase*> first, const std::vector<WidgetBase*>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

std::vector<WidgetBase*> ShownBackToFront(std::vector<WidgetBase*> widgets) {
    std::erase_if(widgets, [](const WidgetBase* widget) { return !widget->IsActive(); });
    std::ranges::sort(widgets, {}, &WidgetBase::SortingOrder);
    return widgets;
}

} // namespace

std::string_view WidgetRepositories::UIPathToName(std::string_view path) {
    for (const char separator : {'/', '\\', '.'}) {
        const std::size_t last = path.rfind(separator);
        if (last != std::string_view::npos) return path.substr(last + 1);
    }
    return path;
}

void WidgetRepositories::OnEnter(SceneObject& host) {
    _isEntered = true;
    InitializeUiPanel(host);
    InitializeSystemWidget();
}

void WidgetRepositories::InitializeUiPanel(SceneObject& host) {
    std::vector<SceneObject*> roots = SceneObjectFactory::GetRootSceneObjects();
    std::erase_if(roots, [](const SceneObject* object) { return object->layer != Platform::Layer::UI; });
    if (roots.empty()) {
        SceneObject& root = SceneObject::Create("UIPanel", &host);
        for (const char* name : {StaticPanelName, DynamicPanelName, SystemPanelName})
            SceneObject::Create(name, &root);
        roots.push_back(&root);
    }
    _staticPanel = FindPanel(roots, StaticPanelName);
    _dynamicPanel = FindPanel(roots, DynamicPanelName);
    _systemPanel = FindPanel(roots, SystemPanelName);
}

void WidgetRepositories::InitializeSystemWidget() {
    for (const char* path :
         {Constants::LOADING_POPUP_WIDGET_NAME, Constants::SYSTEM_POPUP_WIDGET_NAME,
          Constants::CONNECTION_LOST_POPUP_WIDGET_NAME, Constants::CANCELED_ADS_WIDGET_NAME}) {
        WidgetBase* popup = CreateWidget(path, true, [](const WidgetBase&) { return true; });
        if (popup) popup->Hide();
    }
}

WidgetBase* WidgetRepositories::CreateWidget(std::string_view path, bool dontDestroyOnLoad,
                                             ClassTest isWanted) {
    if (WidgetBase* existing = Reuse(path, dontDestroyOnLoad)) return existing;
    const auto unit = Global::ResourceMgr().CreateWidgetResource(path, ePath::Widget, dontDestroyOnLoad);
    return LoadWiget(path, unit.get(), dontDestroyOnLoad, isWanted);
}

Routine WidgetRepositories::OnCreateWidgetAsync(std::string path, bool dontDestroyOnLoad, ClassTest isWanted,
                                                std::function<void(WidgetBase*)> action) {
    WidgetBase* widget = Reuse(path, dontDestroyOnLoad);
    if (!widget) {
        std::shared_ptr<PrefabResource> unit;
        co_yield Global::ResourceMgr().CreateWidgetResourceAsync(
            path, ePath::Widget, dontDestroyOnLoad, [&unit](auto loaded) { unit = std::move(loaded); });
        // A shortcut may have made the widget while its template was loading.
        widget = Reuse(path, dontDestroyOnLoad);
        if (!widget) widget = LoadWiget(path, unit.get(), dontDestroyOnLoad, isWanted);
    }
    action(widget);
}

WidgetBase* WidgetRepositories::Reuse(std::string_view path, bool dontDestroyOnLoad) {
    WidgetBase* widget = FindWidget(path);
    if (!widget) return nullptr;
    InitWidget(path, *widget);
    if (widget->IsPopupType()) {
        // A popup takes the lifetime of its latest request.
        _pageWidgets.Forget(*widget);
        _runWidgets.Forget(*widget);
        AddWidget(path, *widget, dontDestroyOnLoad);
    }
    return widget;
}

WidgetBase* WidgetRepositories::LoadWiget(std::string_view path, const PrefabResource* unit,
                                          bool dontDestroyOnLoad, ClassTest isWanted) {
    if (!_isEntered || !unit || !unit->ResourceSceneObject()) return nullptr;
    SceneObject& object = unit->ResourceSceneObject()->Instantiate();
    auto* widget = object.GetComponent<WidgetBase>();
    if (!widget || !isWanted(*widget)) {
        object.SetActive(false);
        object.Destroy();
        return nullptr;
    }
    InitWidget(path, *widget);
    AddWidget(path, *widget, dontDestroyOnLoad);
    return widget;
}

void WidgetRepositories::InitWidget(std::string_view path, WidgetBase& widget) const {
    if (widget.IsSystemPopup()) {
        PlaceUnder(widget.Object(), _systemPanel);
        widget.SetCamera(nullptr, SystemPopupOrder);
    } else {
        PlaceUnder(widget.Object(), widget.IsPopupType() ? _dynamicPanel : _staticPanel);
        if (PageBase* page = Global::PageMgr().CurrentPage())
            widget.SetCamera(page->UICamera, ++page->WidgetLayer);
    }
    widget.InitializeWidget(std::string(path));
}

void WidgetRepositories::AddWidget(std::string_view path, WidgetBase& widget, bool dontDestroyOnLoad) {
    const bool isNameFree = !FindWidget(path) && !FindWidget(widget.WidgetName());
    (dontDestroyOnLoad ? _runWidgets : _pageWidgets).Insert(widget, isNameFree);
}

WidgetBase* WidgetRepositories::FindWidget(std::string_view widgetType) const {
    const std::string_view name = UIPathToName(widgetType);
    WidgetBase* widget = _pageWidgets.Get(name);
    return widget ? widget : _runWidgets.Get(name);
}

bool WidgetRepositories::RemoveWidget(std::string_view widgetType) {
    const std::string_view name = UIPathToName(widgetType);
    return _pageWidgets.Remove(name) || _runWidgets.Remove(name);
}

void WidgetRepositories::HideAllWidgets(float deactiveTime) const {
    for (WidgetBase* widget : Joined(_pageWidgets.Widgets(), _runWidgets.Widgets())) {
        if (widget->IsActive() && !widget->IsSystemPopup()) widget->Hide(deactiveTime);
    }
}

std::vector<WidgetBase*> WidgetRepositories::GetAllActivePopupWidget() const {
    const WidgetBase* loadingOverlay = FindWidget(Constants::LOADING_POPUP_WIDGET_NAME);
    std::vector<WidgetBase*> popups = Joined(_runWidgets.Widgets(), _pageWidgets.Widgets());
    std::erase_if(
        popups, [&](const WidgetBase* widget) { return !widget->IsPopupType() || widget == loadingOverlay; });
    return ShownBackToFront(std::move(popups));
}

bool WidgetRepositories::IsAnyPopupOnScreen() const {
    const WidgetBase* loadingOverlay = FindWidget(Constants::LOADING_POPUP_WIDGET_NAME);
    const auto isOnScreen = [&](const WidgetBase* widget) {
        return widget->IsPopupType() && widget != loadingOverlay && widget->IsSceneObjectActive();
    };
    return std::ranges::any_of(_runWidgets.Widgets(), isOnScreen) ||
           std::ranges::any_of(_pageWidgets.Widgets(), isOnScreen);
}

std::vector<WidgetBase*> WidgetRepositories::GetAllActiveWidget() const {
    return ShownBackToFront(Joined(_runWidgets.AllWidgets(), _pageWidgets.AllWidgets()));
}

void WidgetRepositories::UpdateShown(void (WidgetBase::*operation)(float), float dt) const {
    _runWidgets.UpdateShown(operation, dt);
    _pageWidgets.UpdateShown(operation, dt);
}

void WidgetRepositories::FinalizeWidgets(bool dontDestroy) {
    std::vector<WidgetBase*> widgets = _pageWidgets.Terminate();
    if (dontDestroy) widgets = Joined(std::move(widgets), _runWidgets.Terminate());
    for (WidgetBase* widget : widgets) {
        widget->FinalizeWidget();
        PlaceUnder(widget->Object(), nullptr);
        widget->Object().Destroy();
    }
}

} // namespace Tolva::Widget
