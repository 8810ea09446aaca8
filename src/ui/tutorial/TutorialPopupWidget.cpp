/*
 * Closing tells the game manager first, then has the tutorial manager drop the popup. The object
 * is destroyed only at the end of the frame, so Hide can still run on it.
 */
#include "ui/tutorial/TutorialPopupWidget.h"

#include "framework/GameManager.h"
#include "framework/Global.h"
#include "ui/Screens.h"
#include "ui/tutorial/TutorialManager.h"

namespace Tolva {

void TutorialPopupWidget::OnEnter() {
    ClosablePopupWidget::OnEnter();
    Screens::ChooseHeroineIdle(Object());
}

void TutorialPopupWidget::OnClickClose() {
    Global::GameMgr().SetPopupClosed();
    Global::TutorialMgr().ClearTutorial();
    Hide();
}

} // namespace Tolva
