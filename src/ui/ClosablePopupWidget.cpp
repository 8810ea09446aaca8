/*
 * Binds the buttons read in Load to OnClickClose once the popup is entered, so a subclass that
 * overrides that method changes every one of these ways to close at once.
 */
#include "ui/ClosablePopupWidget.h"

#include "platform/scene/Fields.h"
#include "ui/controls/UIModuleButton.h"

namespace Tolva {

void ClosablePopupWidget::Load(const Fields& fields) {
    WidgetBase::Load(fields);
    fields.Read("closeButtons", _closeButtons);
}

void ClosablePopupWidget::OnEnter() {
    for (const auto& button : _closeButtons) button->Set(*this, &ClosablePopupWidget::OnClickClose);
}

} // namespace Tolva
