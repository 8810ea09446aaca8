#include "framework/widget/WidgetManager.h"

#include "platform/ui/TouchRouter.h"
#include "ui/controls/UIFlowCommand.h"

namespace Tolva::Manager {
namespace {

constexpr int MaxFlowSteps = 10;
/// A finger drags once it has moved this many pixels on a screen of the reference density.
constexpr int ReferenceDragThreshold = 7;
constexpr int ReferenceDpi = 210;

} // namespace

void WidgetManager::OnAppStart(ManagerSettingBase* managerSetting) {
    GlobalManagerBase::OnAppStart(managerSetting);
    _commandManager.MaxCommand = MaxFlowSteps;
    Platform::TheTouchRouter().dragThreshold =
        Platform::TheDevice().dpi * ReferenceDragThreshold / ReferenceDpi;
}

void WidgetManager::OnAppEnd() {
    _commandManager.Reset();
    _widgetRepositories = {};
    GlobalManagerBase::OnAppEnd();
}

void WidgetManager::OnEnter() {
    _widgetRepositories.OnEnter(*RootObject());
}

void WidgetManager::OnLeave() {
    _widgetRepositories.FinalizeWidgets(true);
    _spriteRepository.Terminate();
}

Routine WidgetManager::OnPageExit() {
    _currentUIName.clear();
    _commandManager.Reset();
    _widgetRepositories.FinalizeWidgets(false);
    co_yield EndOfFrame{};
}

void WidgetManager::OnUpdate(float dt) {
    _widgetRepositories.UpdateShown(&WidgetBase::OnUpdate, dt);
}

void WidgetManager::OnLateUpdate(float dt) {
    _widgetRepositories.UpdateShown(&WidgetBase::OnLateUpdate, dt);
}

void WidgetManager::OnFixedUpdate(float fdt) {
    _widgetRepositories.UpdateShown(&WidgetBase::OnFixedUpdate, fdt);
}

void WidgetManager::RemoveWidget(const WidgetBase* widgetBase) {
    if (widgetBase) _widgetRepositories.RemoveWidget(widgetBase->WidgetName());
}

void WidgetManager::HideAllWidgets(float deactiveTime) {
    _widgetRepositories.HideAllWidgets(deactiveTime);
}

std::vector<WidgetBase*> WidgetManager::GetAllActivePopupWidget() const {
    return _widgetRepositories.GetAllActivePopupWidget();
}

bool WidgetManager::IsAnyPopupOnScreen() const {
    return _widgetRepositories.IsAnyPopupOnScreen();
}

std::vector<WidgetBase*> WidgetManager::GetAllActiveWidget() const {
    return _widgetRepositories.GetAllActiveWidget();
}

std::shared_ptr<Platform::Sprite> WidgetManager::GetSprite(std::string_view name) {
    return _spriteRepository.Get(name);
}

void WidgetManager::AddFlow(WidgetBase& currentWidget, float activeTime) {
    if (!currentWidget.IsFlow()) return;
    WidgetBase* previous = FindWidget(_currentUIName);
    if (previous && previous != &currentWidget) {
        _commandManager.CurrentCommand =
            std::make_unique<UIModule::UIFlowCommand>(previous, &currentWidget, activeTime);
        _commandManager.Execute();
    }
    _currentUIName = currentWidget.WidgetName();
}

void WidgetManager::BackFlow() {
    if (const auto* step = dynamic_cast<UIModule::UIFlowCommand*>(_commandManager.Undo()))
        _currentUIName = step->CurrentWndName();
}

} // namespace Tolva::Manager
