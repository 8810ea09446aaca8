#pragma once

#include <string_view>
#include <vector>

#include "framework/widget/WidgetBase.h"

namespace Tolva::Widget {

/// The widgets of one lifetime: a page, or the run. The first widget of each name is registered under it,
/// in any letter case; the others are only kept so that they end with the rest.
class WidgetRepository {
public:
    /// Keeps the widget, and registers it when `mayRegister` and its name is free.
    void Insert(WidgetBase& widget, bool mayRegister);
    /// Frees the name; its widget is still kept. False when nothing was registered under it.
    bool Remove(std::string_view name);
    /// Neither registers nor keeps the widget any longer.
    void Forget(const WidgetBase& widget);
    WidgetBase* Get(std::string_view name) const;
    /// The registered widgets, oldest first.
    std::vector<WidgetBase*> Widgets() const;
    /// These, then the unregistered ones.
    std::vector<WidgetBase*> AllWidgets() const;
    /// Empties the repository and gives everything it kept.
    std::vector<WidgetBase*> Terminate();

    /// Calls a frame operation of every registered widget that is shown.
    void UpdateShown(void (WidgetBase::*operation)(float), float dt) const;

private:
    std::vector<Ref<WidgetBase>> _widgets;
    std::vector<Ref<WidgetBase>> _unregistered;
};

} // namespace Tolva::Widget
