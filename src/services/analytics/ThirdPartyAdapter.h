#pragma once

#include <optional>
#include <string>

#include "framework/bus/Messages.h"
#include "platform/sdk/AdsSdk.h"
#include "platform/sdk/AnalyticsSdks.h"
#include "services/analytics/AnalyticsTypes.h"

namespace Tolva::Platform {
struct Purchase;
}

namespace Tolva {

/// The one door through which the game sends analytics events and asks for ads.
///
/// No event goes out for a child, and the social network's events also need a connection. A dropped
/// event is lost, and no sender ever throws. Ads are never gated.
class ThirdPartyAdapter {
public:
    enum class ePlatformType { FACEBOOK, APPSFLYER, ADS, BRAZE, FIREBASE };

    ThirdPartyAdapter() = delete;

    /// Whether a call on that route would pass its gate now.
    static bool IsOpen(ePlatformType route);

    // The social network's app events; each one that is logged is mirrored to app analytics.

    /// `isOpen` is true from the title page and false when the app regains the focus.
    static void SendAppEvent_AppOpen(bool isOpen);
    /// Also notes the level's number and move budget for `SendAppEvent_LvComplete`.
    static void SendAppEvent_LvPlay(const std::string& booster);
    static void SendAppEvent_LvComplete(bool isGameResult, int getJewel, bool isFail, bool isGiveup);
    static void SendAppEvent_ADStart(eAppEventVideoRewardType type, int level);
    static void SendAppEvent_ADEnd(eAppEventVideoRewardType type, int level);
    /// A completed store purchase, in the situation noted by `SetCapturePay`.
    static void SendAppEvent_Pay(const std::string& productId);
    /// A spend of jewels, in the situation noted by `SetCapturePurchase`.
    static void SendAppEvent_Purchase(ePurchaseEventType type, int refCount, int jewelPrice);
    static void SendAppEvent_Cross(int level, eAppEventCrossOrigin type, bool isClick);
    /// Reports the origin of the last `SendAppEvent_Cross`.
    static void SendAppEvent_CrossClick(int level);
    static void SendAppEvent_Review();

    // Attribution. Br is the banner, Is the interstitial, Rv a rewarded ad.

    static void SendAppsflyer_AdImpression(eAfADType type);
    static void SendAppsflyer_BrImpression();
    static void SendAppsflyer_BrClick();
    static void SendAppsflyer_IsRequested();
    static void SendAppsflyer_IsImpression();
    static void SendAppsflyer_IsExit();
    static void SendAppsflyer_IsClick();
    /// A rewarded ad is offered.
    static void SendAppsflyer_RvPrompt(eRvScene sceneType, eRvRewardType rewardType, int reward,
                                       const std::string& id);
    /// The player takes the offer; the ads manager keeps the parameters for the next two events.
    static void SendAppsflyer_RvRequested(eRvScene sceneType, eRvRewardType rewardType, int reward,
                                          const std::string& id);
    static void SendAppsflyer_RVInitiated(const std::optional<Platform::TextParams>& param);
    static void SendAppsflyer_RVComplete(const std::optional<Platform::TextParams>& param);
    /// A lost level; reported only in the account's first session.
    static void SendAppsflyer_FstFail();
    static void SendAppsflyer_TolvaUnderTeen();
    static void SendAppsflyer_PurchaseComplate(const Platform::Purchase& purchase);

    // Customer engagement and app analytics.

    static void SendBraze_PurchaseComplate(const Platform::Purchase& purchase, const std::string& productId);
    static void SendFireBase_FBEvent(const std::string& logName, const Platform::EventParams& param);

    // Ads.

    /// Always answered by one `MsgClosedInterstitial`, at once when no ad is due.
    static void ShowInterstitial();
    /// Always answered, on a later frame, by one `MsgEarnedRewarded` or `MsgCancelRewardAds`.
    static void ShowRewarded(eRewardedAds rewardedAdType);
    static void ShowBanner(Platform::AdPosition position);
    static void HideBanner(Platform::AdPosition position);

    // The capture records.

    /// Counts a level start in the session and starts the level record anew.
    static void InitRecordLvAppEvent(const std::string& booster);
    /// Notes the situation before the shop opens.
    static void SetCapturePay(ePayOrigin payOrigin);
    /// Notes the situation before jewels are spent.
    static void SetCapturePurchase(ePurchaseOrigin purchaseOrigin);
    /// The event's name for the goods with that item id. Lives have none; their shop passes `LIFE` itself.
    static ePurchaseEventType GetItemName(int refId);
};

} // namespace Tolva
