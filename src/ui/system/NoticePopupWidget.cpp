/*
 * Pairs the open and close sounds through _isShown: an active showing sets it and the next hiding
 * takes it back, so hiding twice sounds once.
 */
#include "ui/system/NoticePopupWidget.h"

#include <utility>

#include "ui/controls/UIModuleButton.h"

namespace Tolva {

void NoticePopupWidget::ShowWidget() {
    if (!IsActive()) return;
    _isShown = true;
    UIModule::PlayControlSound(SfxPopupOpen);
}

void NoticePopupWidget::HideWidget() {
    if (!std::exchange(_isShown, false)) return;
    UIModule::PlayControlSound(SfxPopupClose);
}

} // namespace Tolva
