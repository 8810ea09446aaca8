#pragma once

#include "data/tables/TableRows.h"
#include "framework/widget/WidgetBase.h"

namespace Tolva {

namespace Platform {
class Text;
}
namespace UIModule {
class UIModuleButton;
}

/// Sells lives for jewels and offers one for an ad.
///
/// On the ingame page it matters why it was opened. When a level could not start for want of a life, the
/// popup leads back to the start popup; opened from a life view, it leaves the running level alone.
class LifePopupWidget final : public WidgetBase {
public:
    /// Shows the popup because a level could not start.
    static void ShowForLevelStart();
    /// The results of its ad, from the current page. The popup is hidden by then.
    static void EarnedReward();
    static void CancelRewarded();

    void OnUpdate(float dt) override;
    void OnAndroidBackKey() override { OnClickClose(); }

protected:
    void Load(const Fields& fields) override;
    void OnEnter() override;
    void ShowWidget() override;
    void HideWidget() override;

private:
    static LifePopupWidget* Find();
    /// Whether the ad that has just ended was watched to start a level on the ingame page.
    static bool WasAdForLevelStart();

    void ShowLives() const;
    void OnClickClose();
    void OnClickBuyBtn();
    void OnClickAdsBtn();

    Ref<Platform::Text> _txtCurrentLife;
    Ref<Platform::Text> _txtChargeLeftTime;
    Ref<Platform::Text> _txtPrice;
    Ref<UIModule::UIModuleButton> _closeButton;
    Ref<UIModule::UIModuleButton> _adsButton;
    Ref<UIModule::UIModuleButton> _buyButton;
    JewelGoods _goodsData;
    bool _returnsToStart = false;
    bool _adReturnsToStart = false;
};

} // namespace Tolva
