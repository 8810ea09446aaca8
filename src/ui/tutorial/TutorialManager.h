#pragma once

#include "framework/ManagerBase.h"

namespace Tolva {
class TutorialPopupWidget;
}

namespace Tolva::Manager {

class TutorialManagerSetting : public ManagerSettingBase {};

/// Holds the tutorial popup of the level that is starting. A level has a tutorial when there is a template
/// for it, and each player sees it once.
class TutorialManager final : public GlobalManagerBase<TutorialManagerSetting> {
public:
    Routine OnPageExit() override;

    /// Whether a popup is prepared.
    bool IsExistTutorial() const;
    /// Whenever a level starts: prepares its tutorial, if it has an unseen one, in place of any other.
    void CheckIngameLevelTutorial(int level);
    /// Shows the prepared popup and records its level as seen.
    void ShowTutorial();
    /// Destroys the prepared popup at the end of the frame.
    void ClearTutorial();

private:
    Ref<TutorialPopupWidget> _tutorialPopupWidget;
    int _curLevel = 0;
};

} // namespace Tolva::Manager
