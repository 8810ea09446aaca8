/*
 * Gives lives for jewels or for an ad, and leads back to the start popup when a failed level start
 * had opened it. Two flags carry that reason: _returnsToStart lasts for one showing, while
 * _adReturnsToStart keeps a copy for the ad's result, which arrives after the popup is hidden. The
 * result handlers are static, so they look the widget up again to read that copy.
 */
#include "ui/shop/LifePopupWidget.h"

#include "data/user/UserManager.h"
#include "framework/Constants.h"
#include "framework/GameManager.h"
#include "framework/Global.h"
#include "framework/widget/WidgetManager.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Text.h"
#include "services/analytics/ThirdPartyAdapter.h"
#include "ui/Offers.h"
#include "ui/Screens.h"
#include "ui/controls/UIModuleButton.h"

namespace Tolva {

namespace {

constexpr int LifeGoodsId = 10;
constexpr int LivesForAd = 1;

eRvScene AdScene() {
    return Screens::IsIngamePage() ? eRvScene::INGAME_LIFE : eRvScene::LOBBY_LIFE;
}

void ReopenStartPopup() {
    Global::WidgetMgr().ShowGameStartPopup(Global::GameMgr().CurrentLevel);
}

} // namespace

LifePopupWidget* LifePopupWidget::Find() {
    return Global::WidgetMgr().FindWidget<LifePopupWidget>(Constants::LIFE_SHOP_POPUP_WIDGET_NAME);
}

void LifePopupWidget::ShowForLevelStart() {
    Global::WidgetMgr().ShowLifeShopPopup();
    // Set for this showing only. Away from the ingame page it stays false, and closing then simply
    // hides the popup.
    if (LifePopupWidget* popup = Find()) popup->_returnsToStart = Screens::IsIngamePage();
}

// The page is checked again because the player may no longer be on the ingame page when the ad
// ends.
bool LifePopupWidget::WasAdForLevelStart() {
    const LifePopupWidget* popup = Find();
    return popup && popup->_adReturnsToStart && Screens::IsIngamePage();
}

void LifePopupWidget::EarnedReward() {
    // Added before the start popup reopens, so that the player already has the life to start with.
    Global::UserMgr().AddLife(LivesForAd);
    if (WasAdForLevelStart()) ReopenStartPopup();
    ThirdPartyAdapter::SendAppEvent_ADEnd(eAppEventVideoRewardType::REWARD_LIFE,
                                          Global::GameMgr().CurrentLevel);
}

void LifePopupWidget::CancelRewarded() {
    // No life was gained, so the level still cannot start and the lobby is the way out. An ad
    // watched for any other reason changes nothing when cancelled.
    if (WasAdForLevelStart()) Screens::GoToLobby();
}

void LifePopupWidget::Load(const Fields& fields) {
    WidgetBase::Load(fields);
    fields.Read("txtCurrentLife", _txtCurrentLife);
    fields.Read("txtChargeLeftTime", _txtChargeLeftTime);
    fields.Read("txtPrice", _txtPrice);
    fields.Read("closeButton", _closeButton);
    fields.Read("adsButton", _adsButton);
    fields.Read("buyButton", _buyButton);
}

void LifePopupWidget::OnEnter() {
    _closeButton->Set(*this, &LifePopupWidget::OnClickClose);
    _adsButton->Set(*this, &LifePopupWidget::OnClickAdsBtn);
    _buyButton->Set(*this, &LifePopupWidget::OnClickBuyBtn);
    // Looked up once, on entering. Without a goods row _goodsData keeps its default values.
    if (const JewelGoods* goods = Offers::FindGoodsById(LifeGoodsId)) _goodsData = *goods;
}

void LifePopupWidget::ShowWidget() {
    WidgetBase::ShowWidget();
    ShowLives();
    _txtPrice->text = std::to_string(_goodsData.jewelPrice);
    ThirdPartyAdapter::SendAppsflyer_RvPrompt(AdScene(), eRvRewardType::LIFE, LivesForAd,
                                              Offers::AdPlacement);
}

void LifePopupWidget::HideWidget() {
    // Cleared so that a later showing from a life view does not inherit the return to the start
    // popup.
    _returnsToStart = false;
    WidgetBase::HideWidget();
}

void LifePopupWidget::OnUpdate(float /*dt*/) {
    // Refreshed on each update, since the time runs down and lives can come back while the popup
    // is open.
    ShowLives();
}

void LifePopupWidget::ShowLives() const {
    _txtCurrentLife->text = std::to_string(Global::UserMgr().GetLife());
    _txtChargeLeftTime->text = Global::UserMgr().GetChargingLeftTime();
}

void LifePopupWidget::OnClickClose() {
    // Must be read before Hide, because HideWidget clears the flag.
    if (_returnsToStart) ReopenStartPopup();
    Hide();
}

void LifePopupWidget::OnClickBuyBtn() {
    const bool isIngame = Screens::IsIngamePage();
    if (!Offers::CanAfford(_goodsData)) {
        Offers::OpenShop(isIngame ? ePayOrigin::INGAME_MORE_LIFE : ePayOrigin::LOBBY_MORE_LIFE);
        // The popup is not hidden here, and its reason for being open is kept.
        return;
    }
    ThirdPartyAdapter::SetCapturePurchase(isIngame ? ePurchaseOrigin::INGAME_MORE_LIFE
                                                   : ePurchaseOrigin::LOBBY_MORE_LIFE);
    Offers::LevelRecord().BuyLife();
    Offers::ReportAdEnd(eAppEventVideoRewardType::REWARD_LIFE);
    ThirdPartyAdapter::SendAppEvent_Purchase(ePurchaseEventType::LIFE, _goodsData.refCount,
                                             _goodsData.jewelPrice);
    // Takes the whole goods row, not just a price; unlike EarnedReward, this path makes no AddLife
    // call of its own.
    Global::UserMgr().UseJewel(_goodsData);
    Global::RequestSyncPost();
    // Closes the same way as the close button, so that a purchase made for a level start also
    // brings the start popup back.
    OnClickClose();
}

void LifePopupWidget::OnClickAdsBtn() {
    if (!Offers::CheckAdReady(eRewardedAds::FREE_LIFE)) return;
    // Copied before Hide wipes the original. Copying false matters too: it clears what an earlier
    // ad for a level start left behind.
    _adReturnsToStart = _returnsToStart;
    Offers::StartAd(eRewardedAds::FREE_LIFE, eAppEventVideoRewardType::REWARD_LIFE);
    Offers::ReportAdRequested(AdScene(), eRvRewardType::LIFE, LivesForAd);
    Hide();
}

} // namespace Tolva
