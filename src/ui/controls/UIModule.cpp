/*
 * Connects listeners before showing the panel and disconnects them before hiding it, with a flag
 * that blocks a second enter but not a second exit.
 */
#include "ui/controls/UIModule.h"

#include "platform/scene/SceneObject.h"

namespace Tolva::UIModule {

void UIModuleSimple::ActivatePanel(bool active) const {
    if (Panel) Panel->SetActive(active);
}

void UIModuleSimple::OnEnterModule() {
    if (_enter) return;
    ConnectEventsListener();
    ActivatePanel(true);
    _enter = true;
}

void UIModuleSimple::OnExitModule() {
    DisconnectEventsListener();
    OnDispose();
    ActivatePanel(false);
    _enter = false;
}

} // namespace Tolva::UIModule
