#pragma once

#include <vector>

#include "framework/widget/WidgetBase.h"

namespace Tolva {

namespace UIModule {
class UIModuleButton;
}

/// A popup on which the back key and every button of "closeButtons" do the same.
class ClosablePopupWidget : public WidgetBase {
public:
    void OnAndroidBackKey() override { OnClickClose(); }

protected:
    void Load(const Fields& fields) override;
    void OnEnter() override;
    virtual void OnClickClose() { Hide(); }

private:
    std::vector<Ref<UIModule::UIModuleButton>> _closeButtons;
};

} // namespace Tolva
