/*
 * Keeps at most one prepared tutorial popup. CheckIngameLevelTutorial sets the popup and _curLevel
 * together, ShowTutorial records that level, and leaving the page clears whatever is still there.
 */
#include "ui/tutorial/TutorialManager.h"

#include "data/user/UserManager.h"
#include "framework/Global.h"
#include "framework/widget/WidgetManager.h"
#include "platform/core/Format.h"
#include "platform/scene/SceneObject.h"
#include "ui/tutorial/TutorialPopupWidget.h"

namespace Tolva::Manager {

Routine TutorialManager::OnPageExit() {
    ClearTutorial();
    co_yield EndOfFrame{};
}

bool TutorialManager::IsExistTutorial() const {
    return _tutorialPopupWidget != nullptr;
}

void TutorialManager::CheckIngameLevelTutorial(int level) {
    ClearTutorial();
    // Checked after the clearing, so a level already recorded also ends with no popup prepared.
    if (Global::UserMgr().IsExistTutorial(level)) return;
    _curLevel = level;
    // Level 12 gives the path "Popup/TutorialPopupWidget_12".
    const std::string path = Platform::Format("Popup/TutorialPopupWidget_{0}", level);
    _tutorialPopupWidget = Global::WidgetMgr().CreateWidget<TutorialPopupWidget>(path);
}

void TutorialManager::ShowTutorial() {
    if (!_tutorialPopupWidget) return;
    _tutorialPopupWidget->Show();
    Global::UserMgr().AddTutorialData(_curLevel);
}

void TutorialManager::ClearTutorial() {
    if (!_tutorialPopupWidget) return;
    Global::WidgetMgr().RemoveWidget(_tutorialPopupWidget);
    _tutorialPopupWidget->Object().Destroy();
    // With the reference gone, a second clearing returns early and IsExistTutorial gives false.
    _tutorialPopupWidget = nullptr;
}

} // namespace Tolva::Manager
