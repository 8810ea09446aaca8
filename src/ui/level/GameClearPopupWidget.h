#pragma once

#include <deque>
#include <vector>

#include "framework/widget/WidgetBase.h"

namespace Tolva {

class LocalizationText;
class StageProgress;
namespace Platform {
class Animator;
class Text;
} // namespace Platform
namespace UIModule {
class UIModuleButton;
}

/// A popup that waits for its turn after the clear popup.
struct PopupOpenOrderItem {
    Ref<WidgetBase> PopupWidget;

    void Set(WidgetBase* widget) { PopupWidget = widget; }
    void Clear() { PopupWidget = nullptr; }
};

/// Celebrates a win. The reward is granted as it shows, and once more for an ad. Closing it leads on: to the
/// review request if that is due, then to the next story, the coming-soon notice or the next level.
class GameClearPopupWidget final : public WidgetBase {
public:
    /// The results of its ad, from the ingame page.
    void EarnedReward();
    void CancelRewarded() const { ShowDoubleOffer(false); }

    void OnAndroidBackKey() override { ClosePopup(); }
    /// Its rewards are granted by its buttons.
    eWidgetHold Holds() const override { return eWidgetHold::LEVEL; }

protected:
    void Load(const Fields& fields) override;
    void OnEnter() override;
    void ShowWidget() override;
    void HideWidget() override;

private:
    void IncJewelItem(int count);
    void ShowDoubleOffer(bool isOpen) const;
    Routine GrowProgress();
    void OnClickDoubleButton();
    void ClosePopup();
    void SetOrderPopup();
    void StartOrderPopup();
    void CloseOrderPoup();

    Ref<LocalizationText> _playLevelText;
    Ref<Platform::Text> _txtJewel;
    Ref<UIModule::UIModuleButton> _doubleBtn;
    std::vector<Ref<UIModule::UIModuleButton>> _closeButtons;
    /// The buttons before and after the offer to double was answered.
    Ref<SceneObject> _goAdsRewardBefore;
    Ref<SceneObject> _goAdsRewardAfter;
    Ref<Platform::Animator> _aniFlash;
    Ref<StageProgress> _stageProgress;

    /// What the level earned, and what this showing has granted so far.
    int _reward = 0;
    int _jewelCnt = 0;
    std::deque<PopupOpenOrderItem> _popupOpenOrders;
    PopupOpenOrderItem _currentPopupItem;
};

} // namespace Tolva
