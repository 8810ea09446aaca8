/*
 * Redo and Undo step between two widgets by hiding one and showing the other, skipping a side that
 * is null. Undo sets a flag that Execute and Redo clear, and CurrentWndName reads it.
 */
#include "ui/controls/UIFlowCommand.h"

namespace Tolva::UIModule {

bool UIFlowCommand::Execute() {
    if (_prevWidget) _prevWidget->Hide();
    _undo = false;
    return true;
}

void UIFlowCommand::Redo() {
    Execute();
    if (_currentWidget) _currentWidget->Show(_activeTime, true);
}

void UIFlowCommand::Undo() {
    if (_prevWidget) _prevWidget->Show(_activeTime, true);
    if (_currentWidget) _currentWidget->Hide();
    _undo = true;
}

std::unique_ptr<ICommand> UIFlowCommand::Clone() const {
    // The copy starts with the undo flag clear, whatever the state of this one.
    return std::make_unique<UIFlowCommand>(_prevWidget, _currentWidget, _activeTime);
}

std::string UIFlowCommand::CurrentWndName() const {
    const WidgetBase* shown = _undo && _prevWidget ? _prevWidget : _currentWidget;
    return shown ? shown->WidgetName() : std::string();
}

} // namespace Tolva::UIModule
