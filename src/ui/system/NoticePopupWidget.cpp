#include "ui/system/NoticePopupWidget.h"

#include "platform/scene/Fields.h"
#include "ui/controls/UIModuleButton.h"

namespace Tolva {

void NoticePopupWidget::Load(const Fields& fields) {
    WidgetBase::Load(fields);
    fields.Read("closeButtons", _closeButtons);
}

void NoticePopupWidget::OnEnter() {
    for (const auto& button : _closeButtons) button->Set(*this, &NoticePopupWidget::OnClickClose);
}

} // namespace Tolva
