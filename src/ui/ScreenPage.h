#pragma once

#include <string>

#include "framework/Global.h"
#include "framework/page/PageBase.h"
#include "framework/widget/WidgetManager.h"

namespace Tolva {

/// A page with one full-screen widget, which it makes hidden on entry and hides again when it is left.
template <class Screen>
class ScreenPage : public PageBase {
public:
    void OnFinalize() override {
        if (_screen) _screen->Hide();
        _screen = nullptr;
    }

protected:
    Routine CreateScreen(std::string path) {
        return Global::WidgetMgr().OnCreateWidgetAsync<Screen>(std::move(path), [this](Screen* screen) {
            _screen = screen;
            if (screen) screen->Hide();
        });
    }

    /// Makes a popup ahead of its use, for this page or for the whole run.
    static Routine Preload(std::string path, bool keepForRun) {
        return Global::WidgetMgr().OnCreateWidgetAsync<WidgetBase>(std::move(path), nullptr, keepForRun);
    }

    Ref<Screen> _screen;
};

} // namespace Tolva
