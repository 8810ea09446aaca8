#pragma once

#include "framework/widget/WidgetBase.h"

namespace Tolva {

class GoalIconRow;
namespace Platform {
class Animator;
}
namespace UIModule {
class UIModuleButton;
}

/// Announces the goals as a level begins, and offers extra moves for an ad. The engine waits for it and is
/// released once for each showing: by the hide, or, after a rewarded ad, by the moves effect.
class GameGoalPopupWidget final : public WidgetBase {
public:
    static constexpr int ADD_MOVE_CNT = 3;

    /// The results of its ad, from the ingame page. The intro may have hidden the popup by then.
    void EarnedReward();
    void CancelRewarded();

protected:
    void Load(const Fields& fields) override;
    void OnEnter() override;
    void ShowWidget() override;
    void HideWidget() override { ReleaseEngine(); }

private:
    void OnClickClose();
    void OnClickAddMoveAds();
    void ReleaseEngine();

    Ref<Platform::Animator> _aniGetCoin;
    Ref<UIModule::UIModuleButton> _adsMoveButton;
    Ref<UIModule::UIModuleButton> _btnBG;
    Ref<GoalIconRow> _lstClearCondition;
    bool _isRewardAdsPlay = false;
    bool _holdsEngine = false;
};

} // namespace Tolva
