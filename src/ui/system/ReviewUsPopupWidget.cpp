/*
 * Both answers end in OnClickClose, which runs the completion callback and then hides the popup.
 */
#include "ui/system/ReviewUsPopupWidget.h"

#include "data/user/UserManager.h"
#include "framework/Global.h"
#include "platform/scene/Fields.h"
#include "ui/Screens.h"
#include "ui/controls/UIModuleButton.h"

namespace Tolva {

void ReviewUsPopupWidget::Load(const Fields& fields) {
    ClosablePopupWidget::Load(fields);
    fields.Read("beSureButton", _beSureButton);
}

void ReviewUsPopupWidget::OnEnter() {
    ClosablePopupWidget::OnEnter();
    _beSureButton->Set(*this, &ReviewUsPopupWidget::OnClickBeSure);
}

void ReviewUsPopupWidget::OnClickClose() {
    _onComplete.CallOnce();
    Hide();
}

void ReviewUsPopupWidget::OnClickBeSure() {
    // The store link is opened on Android only; on other platforms this button just closes the
    // popup, and the callback runs all the same.
    if (Platform::TheDevice().platform == Platform::PlatformKind::Android) {
        Screens::OpenLink(Global::UserMgr().GetStoreLink());
    }
    OnClickClose();
}

} // namespace Tolva
