/*
 * Creates the title widget after the base page has entered, and shows it on initialization if
 * there is one.
 */
#include "ui/startup/TitlePage.h"

#include "framework/Constants.h"

namespace Tolva {

Routine TitlePage::OnEnter(float progress) {
    co_yield PageBase::OnEnter(progress);
    co_yield CreateScreen(Constants::TITLE_WIDGET_NAME);
}

void TitlePage::OnInitialize() {
    if (_screen) _screen->Show();
}

} // namespace Tolva
