/*
 * Offers the shop, goods and rewarded-ad steps as free functions that keep no state of their own
 * and work through the global managers and ThirdPartyAdapter. For an ad, CheckAdReady decides and
 * explains a refusal, StartAd shows and reports it, and ReportAdEnd closes the report. Nothing
 * here enforces that order; the calling screen has to keep it.
 */
#include "ui/Offers.h"

#include "data/tables/GameDataManager.h"
#include "data/user/UserManager.h"
#include "framework/Global.h"
#include "framework/widget/WidgetManager.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AppEventDataManager.h"
#include "services/analytics/ThirdPartyAdapter.h"

namespace Tolva::Offers {

const JewelGoods* FindGoodsById(int id) {
    return Global::GameDataMgr().FindRow<JewelGoods>([id](const JewelGoods& row) { return row.id == id; });
}

// Matches `refId`, the field ReportPurchase turns into an item name, and not the row's own `id`.
const JewelGoods* FindGoodsForItem(int itemId) {
    return Global::GameDataMgr().FindRow<JewelGoods>(
        [itemId](const JewelGoods& row) { return row.refId == itemId; });
}

bool CanAfford(const JewelGoods& goods) {
    // An exact balance is enough: 50 jewels pay for goods priced at 50.
    return Global::UserMgr().GetJewel() >= goods.jewelPrice;
}

bool OpenShop(ePayOrigin origin) {
    if (!Global::WidgetMgr().ShowCoinShopPopup()) return false;
    // The origin is noted only after the shop has opened, so a failed attempt does not leave one
    // behind for a later payment.
    ThirdPartyAdapter::SetCapturePay(origin);
    return true;
}

void OpenShopInLevel(ePayOrigin origin) {
    if (OpenShop(origin)) LevelRecord().SetJewelShopOpend();
}

void ReportPurchase(const JewelGoods& goods) {
    ThirdPartyAdapter::SendAppEvent_Purchase(ThirdPartyAdapter::GetItemName(goods.refId), goods.refCount,
                                             goods.jewelPrice);
}

bool CheckAdReady(eRewardedAds slot) {
    // The connection is tested first, so a player who is offline reads about the connection and is
    // not told to wait for an ad.
    if (!Global::IsConnected()) {
        Global::WidgetMgr().ShowConnectionLostPopup();
        return false;
    }
    if (!Global::AdsMgr().IsRewardLoaded(slot)) {
        Global::WidgetMgr().ShowSystemPopupWaitAds();
        return false;
    }
    return true;
}

// Does not test whether the ad is loaded; CheckAdReady has to be asked beforehand.
void StartAd(eRewardedAds slot, eAppEventVideoRewardType type) {
    ThirdPartyAdapter::ShowRewarded(slot);
    ThirdPartyAdapter::SendAppEvent_ADStart(type, Global::UserMgr().GetLevel());
    Global::AppEventDataMgr().GetData<FBAppEvent_ADCompleteData>().SetCapture();
}

void ReportAdRequested(eRvScene scene, eRvRewardType rewardType, int reward) {
    ThirdPartyAdapter::SendAppsflyer_RvRequested(scene, rewardType, reward, AdPlacement);
}

void ReportAdEnd(eAppEventVideoRewardType type) {
    ThirdPartyAdapter::SendAppEvent_ADEnd(type, Global::UserMgr().GetLevel());
}

void ReportInterstitialEnd() {
    if (Global::AppEventDataMgr().GetData<FBAppEvent_Interstitial>().IsStartInterstitial) {
        ReportAdEnd(eAppEventVideoRewardType::INTERSTITIAL);
    }
}

// Gives the shared record itself, so what a caller changes through the reference stays in it, as
// the shop visit in OpenShopInLevel does.
FBAppEvent_LvCompleteData& LevelRecord() {
    return Global::AppEventDataMgr().GetData<FBAppEvent_LvCompleteData>();
}

} // namespace Tolva::Offers
