/*
 * Keeps the widgets of one lifetime in two lists, `_widgets` for those that can be found by name
 * and `_unregistered` for those that are merely held. A widget moves between the lists through
 * `Insert`, which first takes it out of both. A reference can turn null while it is listed, so
 * every reader tests it, and `Forget` sweeps out the null ones.
 */
#include "framework/widget/WidgetRepository.h"

#include "framework/util/StringUtil.h"

namespace Tolva::Widget {
namespace {

void AppendAlive(std::vector<WidgetBase*>& list, const std::vector<Ref<WidgetBase>>& widgets) {
    for (WidgetBase* widget : widgets) {
        if (widget) list.push_back(widget);
    }
}

} // namespace

void WidgetRepository::Insert(WidgetBase& widget, bool mayRegister) {
    // Must come before the name test, or a widget inserted again would find itself and lose its
    // own name.
    Forget(widget);
    // With "Shop" registered, a second widget named "shop" goes to `_unregistered`.
    auto& list = mayRegister && !Get(widget.WidgetName()) ? _widgets : _unregistered;
    list.emplace_back(&widget);
}

bool WidgetRepository::Remove(std::string_view name) {
    WidgetBase* widget = Get(name);
    if (widget) Insert(*widget, false);
    return widget != nullptr;
}

void WidgetRepository::Forget(const WidgetBase& widget) {
    const auto isItOrGone = [&](const WidgetBase* kept) { return !kept || kept == &widget; };
    std::erase_if(_widgets, isItOrGone);
    std::erase_if(_unregistered, isItOrGone);
}

WidgetBase* WidgetRepository::Get(std::string_view name) const {
    for (WidgetBase* widget : _widgets) {
        if (widget && StringUtil::EqualsIgnoreCase(widget->WidgetName(), name)) return widget;
    }
    return nullptr;
}

std::vector<WidgetBase*> WidgetRepository::Widgets() const {
    std::vector<WidgetBase*> widgets;
    AppendAlive(widgets, _widgets);
    return widgets;
}

std::vector<WidgetBase*> WidgetRepository::AllWidgets() const {
    std::vector<WidgetBase*> widgets = Widgets();
    AppendAlive(widgets, _unregistered);
    return widgets;
}

std::vector<WidgetBase*> WidgetRepository::Terminate() {
    std::vector<WidgetBase*> widgets = AllWidgets();
    _widgets.clear();
    _unregistered.clear();
    return widgets;
}

void WidgetRepository::UpdateShown(void (WidgetBase::*operation)(float), float dt) const {
    // By index: a widget may open another.
    for (std::size_t i = 0; i < _widgets.size(); ++i) { // NOLINT(modernize-loop-convert)
        // The size is read on each pass, so a widget registered during the call has its turn in
        // the same frame.
        WidgetBase* widget = _widgets[i];
        if (widget && widget->IsActive()) (widget->*operation)(dt);
    }
}

} // namespace Tolva::Widget
