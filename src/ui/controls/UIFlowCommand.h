#pragma once

#include <memory>
#include <string>

#include "framework/command/CommandManager.h"
#include "framework/widget/WidgetBase.h"

namespace Tolva::UIModule {

/// One step of the widget flow, from one full-screen widget to the next. Either may be gone by the time the
/// step is undone or redone.
class UIFlowCommand final : public ICommand {
public:
    /// `activeTime` is the fade-in, in seconds, of whichever widget a step shows.
    UIFlowCommand(WidgetBase* prevWidget, WidgetBase* currentWidget, float activeTime)
        : _activeTime(activeTime), _prevWidget(prevWidget), _currentWidget(currentWidget) {}

    /// The current widget is already being shown, so this only hides the previous one.
    bool Execute() override;
    void Redo() override;
    void Undo() override;
    std::string Name() const override { return "UIFlow"; }
    std::unique_ptr<ICommand> Clone() const override;

    /// The name of the widget that the step has left on the screen.
    std::string CurrentWndName() const;

private:
    float _activeTime;
    Ref<WidgetBase> _prevWidget;
    Ref<WidgetBase> _currentWidget;
    bool _undo = false;
};

} // namespace Tolva::UIModule
