#pragma once

#include <string>
#include <vector>

#include "framework/widget/WidgetBase.h"

namespace Tolva {

class BoosterButton;
class GoalIconRow;
class LocalizationText;
class StageProgress;
namespace UIModule {
class UIModuleButton;
}

/// Shows the loaded level's goals and the boosters. Play spends a life and, once the interstitial is over,
/// starts the level: in place on the ingame page, else by going there.
class GameStartPopupWidget final : public WidgetBase {
public:
    void OnSubscribe(const IBroadcast& message) override;
    void OnAndroidBackKey() override { OnClickClose(); }

    /// The chosen boosters as analytics names them, such as "[BOOSTER_OLB, BOOSTER_GM]".
    std::string GetSelectBooster() const;
    /// While the boosters are chosen, the level's start; once Play has spent the life, the level, which
    /// begins once the interstitial is over.
    eWidgetHold Holds() const override {
        if (_phase == Phase::Choosing) return eWidgetHold::LEVEL_START;
        return _phase == Phase::AwaitingInterstitial ? eWidgetHold::LEVEL : eWidgetHold::NONE;
    }

protected:
    void Load(const Fields& fields) override;
    void OnEnter() override;
    void ShowWidget() override;
    void HideWidget() override;

private:
    /// Only a popup that is still choosing can be closed: later the life is spent.
    enum class Phase { Choosing, AwaitingInterstitial, Leaving };

    void SetPopupTitle() const;
    void SetBooster() const;
    void OnClickPlay();
    void OnClickClose();
    void StartGame();

    Ref<LocalizationText> _playLevelText;
    Ref<UIModule::UIModuleButton> _popupCloseButton;
    Ref<UIModule::UIModuleButton> _playButton;
    Ref<GoalIconRow> _goalIconList;
    std::vector<Ref<BoosterButton>> _boosterButtonList;
    Ref<StageProgress> _stageProgress;
    Phase _phase = Phase::Choosing;
};

} // namespace Tolva
