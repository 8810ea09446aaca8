#pragma once

#include "data/tables/TableRows.h"
#include "framework/bus/Messages.h"
#include "services/analytics/AnalyticsTypes.h"
#include "services/analytics/FBAppEventData.h"

/// What the screens share when they offer goods for jewels or for a rewarded ad.
namespace Tolva::Offers {

/// The placement id under which attribution files a rewarded ad.
inline constexpr const char* AdPlacement = "RW";

/// Rows of the jewel-goods table; null when the table or the row is missing.
const JewelGoods* FindGoodsById(int id);
const JewelGoods* FindGoodsForItem(int itemId);

bool CanAfford(const JewelGoods& goods);
/// Opens the shop and notes what led there. Offline it shows the connection-lost notice and gives false.
bool OpenShop(ePayOrigin origin);
/// `OpenShop` for something needed in the running level, whose record notes the visit.
void OpenShopInLevel(ePayOrigin origin);
/// Sends the purchase event of goods bought with jewels.
void ReportPurchase(const JewelGoods& goods);

/// Whether that rewarded ad can be shown now. If not, the player is told why.
bool CheckAdReady(eRewardedAds slot);
/// Shows the ad, reports its start and notes what the player held before it.
void StartAd(eRewardedAds slot, eAppEventVideoRewardType type);
/// Tells attribution which offer the player took.
void ReportAdRequested(eRvScene scene, eRvRewardType rewardType, int reward);
/// Reports the end of an ad at the account level.
void ReportAdEnd(eAppEventVideoRewardType type);
/// Reports the end of the interstitial, if one was shown.
void ReportInterstitialEnd();

/// The analytics record of the level being played.
FBAppEvent_LvCompleteData& LevelRecord();

} // namespace Tolva::Offers
