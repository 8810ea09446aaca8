/*
 * Shows the offer of more moves and carries out the player's answer. Buying spends the jewels,
 * asks for a sync and hides the popup. A watched ad comes back through EarnedReward, which starts
 * the moves effect and hides the popup, while a close or a cancelled ad tells the game manager
 * that the popup is closed. The goods are looked up both for the price and for the purchase;
 * without them the price is blank and the buy button does nothing.
 */
#include "ui/level/ContinuePopupWidget.h"

#include "data/user/UserManager.h"
#include "engine/GameState.h"
#include "framework/GameManager.h"
#include "framework/Global.h"
#include "framework/sound/SoundManager.h"
#include "framework/widget/WidgetManager.h"
#include "platform/core/Format.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Text.h"
#include "services/analytics/ThirdPartyAdapter.h"
#include "ui/Offers.h"
#include "ui/controls/UIModuleButton.h"
#include "ui/level/GiveupPopupWidget.h"
#include "ui/level/GoalIconRow.h"
#include "ui/shop/CurrencyViews.h"

namespace Tolva {

namespace {

/// Null unless the row sells moves: any other goods would take the jewels and leave the engine waiting.
const JewelGoods* FindContinueGoods() {
    constexpr int ContinueGoodsId = 1;
    const JewelGoods* goods = Offers::FindGoodsById(ContinueGoodsId);
    const bool sellsMoves =
        goods && goods->refId == static_cast<int>(eItemsType::MOVE) && goods->refCount > 0;
    return sellsMoves ? goods : nullptr;
}

} // namespace

void ContinuePopupWidget::Load(const Fields& fields) {
    WidgetBase::Load(fields);
    fields.Read("moveNumText", _moveNumText);
    fields.Read("txtPrice", _txtPrice);
    fields.Read("buyButton", _buyButton);
    fields.Read("adsButton", _adsButton);
    fields.Read("popupCloseButton", _popupCloseButton);
    fields.Read("lstClearCondition", _lstClearCondition);
    fields.Read("jewelView", _jewelView);
    fields.Read("lifeView", _lifeView);
}

void ContinuePopupWidget::OnEnter() {
    _buyButton->Set(*this, &ContinuePopupWidget::OnClickBuyButton);
    _adsButton->Set(*this, &ContinuePopupWidget::OnClickAdsButton);
    _popupCloseButton->Set(*this, &ContinuePopupWidget::OnClickClosePopup);
}

void ContinuePopupWidget::ShowWidget() {
    GiveupPopupWidget::Withdraw();
    Global::SoundMgr().PlayIngameSFX("sfx_level_out_of_moves");
    const JewelGoods* goods = FindContinueGoods();
    _buyButton->SetActive(true);
    _txtPrice->text = goods ? std::to_string(goods->jewelPrice) : "";
    // Both conditions must hold: with a connection and a FailAttempCount of 0 the ad is offered,
    // while at 1 the button is hidden even online.
    _adsButton->SetActive(Global::IsConnected() && GameState::Instance().FailAttempCount == 0);
    // Undoes the disabling that an ad press in an earlier showing left behind.
    _adsButton->SetInteractable(true);
    _moveNumText->text = Platform::Format("+{0}", ADD_MOVE_CNT);
    _lstClearCondition->ShowGoals();
    _jewelView->Init();
    _lifeView->Init();
}

void ContinuePopupWidget::HideWidget() {
    _jewelView->Dispose();
    _lifeView->Dispose();
    WidgetBase::HideWidget();
}

void ContinuePopupWidget::OnUpdate(float /*dt*/) {
    _lifeView->OnUpdate();
    // Pieces of the last move may still be flying to their goals when the popup opens.
    _lstClearCondition->ShowGoals();
}

void ContinuePopupWidget::OnSubscribe(const IBroadcast& message) {
    _jewelView->Follow(message);
}

void ContinuePopupWidget::OnClickBuyButton() {
    const JewelGoods* goods = FindContinueGoods();
    if (!goods) return;
    // Too few jewels leaves this popup up while the shop opens, so the buy button can be pressed
    // again afterwards.
    if (!Offers::CanAfford(*goods)) {
        Offers::OpenShopInLevel(ePayOrigin::INGAME_MORE_MOVE);
        return;
    }
    ThirdPartyAdapter::SetCapturePurchase(ePurchaseOrigin::INGAME_MORE_MOVE);
    Offers::LevelRecord().BuyMove();
    Offers::ReportPurchase(*goods);
    Global::UserMgr().UseJewel(*goods);
    Global::RequestSyncPost();
    // There is no SetPopupClosed on this path: the engine has to wait for the moves effect, which
    // adds the moves before it releases. Releasing it here would let it go on with none left.
    Hide();
}

void ContinuePopupWidget::OnClickAdsButton() {
    if (!Offers::CheckAdReady(eRewardedAds::GAME_CONTINUE)) return;
    // Keeps a second press from starting another ad while this one is pending. Either result hides
    // the popup, so the button is not enabled again until the next ShowWidget.
    _adsButton->SetInteractable(false);
    Global::GameMgr().SetInitFailAds();
    Offers::StartAd(eRewardedAds::GAME_CONTINUE, eAppEventVideoRewardType::REWARD_MORE_MOVE);
    Offers::ReportAdRequested(eRvScene::INGAME_MOREMOVE, eRvRewardType::MOVE, ADD_MOVE_CNT);
}

void ContinuePopupWidget::EarnedReward() {
    Global::WidgetMgr().ShowEffGetMove(ADD_MOVE_CNT);
    Offers::LevelRecord().BuyMove();
    Offers::ReportAdEnd(eAppEventVideoRewardType::REWARD_MORE_MOVE);
    Hide();
}

void ContinuePopupWidget::OnClickClosePopup() {
    // A late call, such as a cancelled ad after the popup is gone, must not release the engine a
    // second time.
    if (!IsActive()) return;
    Global::GameMgr().SetPopupClosed();
    Hide();
}

} // namespace Tolva
