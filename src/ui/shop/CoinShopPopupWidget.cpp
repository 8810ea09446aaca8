/*
 * Fills a scroll list with rows for the offers on sale and runs the ad that pays jewels. Showing
 * the popup rebuilds the rows and starts both counters; after that, bus messages feed the jewel
 * counter and updates feed the life counter. The ad starts with a tap here, and its outcome comes
 * back through EarnedReward or CancelRewarded, with _isGiftAdRunning tying the two ends together.
 */
#include "ui/shop/CoinShopPopupWidget.h"

#include <algorithm>
#include <utility>

#include "data/tables/GameDataManager.h"
#include "data/user/UserManager.h"
#include "framework/Global.h"
#include "framework/widget/WidgetManager.h"
#include "platform/scene/Fields.h"
#include "platform/ui/ScrollRect.h"
#include "ui/Offers.h"
#include "ui/controls/UIModuleButton.h"
#include "ui/shop/CurrencyViews.h"
#include "ui/shop/IAPItem.h"

namespace Tolva {

namespace {
/// Whatever the number of rows; the shop table is made to fill it.
constexpr float ContentHeight = 2880;
constexpr int DailyJewels = 50;
} // namespace

void CoinShopPopupWidget::Load(const Fields& fields) {
    ClosablePopupWidget::Load(fields);
    fields.Read("freeCoinAdsButton", _freeCoinAdsButton);
    fields.Read("scrollView", _scrollView);
    fields.Read("jewelView", _jewelView);
    fields.Read("lifeView", _lifeView);
}

void CoinShopPopupWidget::OnEnter() {
    ClosablePopupWidget::OnEnter();
    // The templates are told apart by position alone: the package layout must be the first child
    // and the item layout the second. Both are hidden because they serve only as models; Init
    // switches each copy on.
    _packageTemplate = _scrollView->content->Object().Child(0);
    _itemTemplate = _scrollView->content->Object().Child(1);
    _packageTemplate->SetActive(false);
    _itemTemplate->SetActive(false);
    _freeCoinAdsButton->Set(*this, &CoinShopPopupWidget::OnClickFreeCoinAds);
}

void CoinShopPopupWidget::ShowWidget() {
    WidgetBase::ShowWidget();
    SetProductList();
    _jewelView->Init();
    _lifeView->Init();
    _freeCoinAdsButton->SetActive(Global::UserMgr().IsWatchAdsShopAble());
}

void CoinShopPopupWidget::HideWidget() {
    WidgetBase::HideWidget();
    _jewelView->Dispose();
}

void CoinShopPopupWidget::OnUpdate(float /*dt*/) {
    _lifeView->OnUpdate();
}

void CoinShopPopupWidget::OnSubscribe(const IBroadcast& message) {
    _jewelView->Follow(message);
}

void CoinShopPopupWidget::OnClickClose() {
    Global::BroadCast(eBroadcastHandlerType::WIDGET, MsgIngameItemRefresh{});
    Hide();
}

void CoinShopPopupWidget::SetProductList() {
    for (const auto& row : _itemList) {
        row->Object().SetActive(false);
        row->Object().Destroy();
    }
    // Dropped along with the objects, or the next showing would hide and destroy the same rows
    // again.
    _itemList.clear();

    if (std::vector<IAPGoods>* offers = Global::GameDataMgr().GetIAPGoodsListOrNull()) {
        // Sorts in place through the pointer, with the id breaking ties: (sorting, id) pairs of
        // (2, 7), (1, 9), (2, 3) come out as (1, 9), (2, 3), (2, 7).
        std::ranges::sort(*offers, {},
                          [](const IAPGoods& offer) { return std::pair(offer.sorting, offer.id); });
        for (const IAPGoods& offer : *offers) AddRow(offer);
    }
    _scrollView->content->SetSizeDelta({0, ContentHeight});
    _scrollView->SetVerticalNormalizedPosition(1);
}

void CoinShopPopupWidget::AddRow(const IAPGoods& offer) {
    const bool isItem = offer.refType == IAPItem::ItemType;
    // A grade of 0 keeps an offer out of the list, and so does a type without a template.
    if (offer.productGrade == 0 || (!isItem && offer.refType != IAPItem::PackageType)) return;
    const SceneObject& model = isItem ? *_itemTemplate : *_packageTemplate;
    auto* row = model.Clone(model.Parent()).GetComponent<IAPItem>();
    row->Init(offer);
    // Must follow Init, which finds the icon that decides the height. Package rows keep the size
    // of their template.
    if (isItem) row->SetRectSize();
    _itemList.emplace_back(row);
}

void CoinShopPopupWidget::OnClickFreeCoinAds() {
    // The button was shown when the shop opened: the day may have been had since, or the clock put back.
    if (!Global::UserMgr().IsWatchAdsShopAble()) {
        _freeCoinAdsButton->SetActive(false);
        return;
    }
    // Checked before the day is marked as used, so that a tap with no ad ready costs the player
    // nothing.
    if (!Offers::CheckAdReady(eRewardedAds::SHOP_FREE_COIN)) return;
    _freeCoinAdsButton->SetActive(false);
    Global::UserMgr().SetFreeCoinShop(Manager::UserManager::TodayAsText());
    // Set before the ad starts, so that a result arriving within that call would still be
    // accepted.
    _isGiftAdRunning = true;
    Offers::StartAd(eRewardedAds::SHOP_FREE_COIN, eAppEventVideoRewardType::REWARD_DAILY_SHOP);
}

void CoinShopPopupWidget::EarnedReward() {
    // Reads and clears the flag in one step, so a repeated result, or one without a tap, stops
    // here.
    if (!std::exchange(_isGiftAdRunning, false)) return;
    Global::WidgetMgr().ShowEffGetCoinClaim(static_cast<int>(eItemsType::JEWEL), DailyJewels, "shopAd", "");
    Offers::ReportAdEnd(eAppEventVideoRewardType::REWARD_DAILY_SHOP);
}

void CoinShopPopupWidget::CancelRewarded() {
    _isGiftAdRunning = false;
}

} // namespace Tolva
