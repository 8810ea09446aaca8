#pragma once

#include "framework/widget/WidgetBase.h"

namespace Tolva {

class GoalIconRow;
class JewelView;
class LifeView;
namespace Platform {
class Text;
}
namespace UIModule {
class UIModuleButton;
}

/// Offers more moves when none is left: for jewels, or once a play for an ad. When the offer is taken, the
/// moves effect releases the engine; a refusal releases it at once, and it fails the level.
class ContinuePopupWidget final : public WidgetBase {
public:
    static constexpr int ADD_MOVE_CNT = 5;

    /// The results of its ad, from the ingame page. A cancelled ad counts as a refusal.
    void EarnedReward();
    void CancelRewarded() { OnClickClosePopup(); }

    void OnUpdate(float dt) override;
    void OnSubscribe(const IBroadcast& message) override;
    void OnAndroidBackKey() override { OnClickClosePopup(); }

protected:
    void Load(const Fields& fields) override;
    void OnEnter() override;
    void ShowWidget() override;
    void HideWidget() override;

private:
    void OnClickBuyButton();
    void OnClickAdsButton();
    void OnClickClosePopup();

    Ref<Platform::Text> _moveNumText;
    Ref<Platform::Text> _txtPrice;
    Ref<UIModule::UIModuleButton> _buyButton;
    Ref<UIModule::UIModuleButton> _adsButton;
    Ref<UIModule::UIModuleButton> _popupCloseButton;
    Ref<GoalIconRow> _lstClearCondition;
    Ref<JewelView> _jewelView;
    Ref<LifeView> _lifeView;
};

} // namespace Tolva
