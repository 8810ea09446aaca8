#pragma once

#include <string>

#include "platform/sdk/AnalyticsSdks.h"
#include "services/analytics/AnalyticsTypes.h"

namespace Tolva {

/// An event for the attribution service. Br is the banner, Is the interstitial, Rv a rewarded ad.
struct AppsflyerEvent {
    std::string LogName;
    Platform::TextParams Params = {};
};

AppsflyerEvent AppsflyerEvent_AdImpression(eAfADType type);

AppsflyerEvent AppsflyerEvent_BrImpression(eEventScene scene);
AppsflyerEvent AppsflyerEvent_BrClick(eEventScene scene);

// An interstitial always counts as the lobby's, wherever it shows.
AppsflyerEvent AppsflyerEvent_IsRequested();
AppsflyerEvent AppsflyerEvent_IsImpression();
AppsflyerEvent AppsflyerEvent_IsExit();
AppsflyerEvent AppsflyerEvent_IsClick();

/// The parameters that the four events of one rewarded-ad offer share.
Platform::TextParams RvOffer(eRvScene sceneType, eRvRewardType rewardType, int reward, const std::string& id);
AppsflyerEvent AppsflyerEvent_RvPrompt(const Platform::TextParams& offer);
AppsflyerEvent AppsflyerEvent_RvRequested(const Platform::TextParams& offer);
AppsflyerEvent AppsflyerEvent_RvInitiated(const Platform::TextParams& offer);
AppsflyerEvent AppsflyerEvent_RvCompleted(const Platform::TextParams& offer);

AppsflyerEvent AppsflyerEvent_FstFail();
AppsflyerEvent AppsflyerEvent_UnderTeen();
AppsflyerEvent AppsflyerEvent_FtPurchase();

} // namespace Tolva
