#pragma once

#include <string>

#include "platform/sdk/AnalyticsSdks.h"
#include "services/analytics/FBAppEventData.h"

namespace Tolva {

/// An event for the social network's app events. Every one begins with the player, version, device,
/// time and platform; item counts are read at the moment it is built.
struct FBAppEvent {
    explicit FBAppEvent(std::string logName);

    std::string LogName;
    Platform::EventParams Params;
};

FBAppEvent FBAppEvent_AppOpen(bool isBackground);
FBAppEvent FBAppEvent_LvPlay(const std::string& selectBoosterName);
FBAppEvent FBAppEvent_LvComplete(const FBAppEvent_LvCompleteData& data);
FBAppEvent FBAppEvent_ADStart(eAppEventVideoRewardType rewardType, int level);
FBAppEvent FBAppEvent_ADEnd(eAppEventVideoRewardType rewardType, int level);
FBAppEvent FBAppEvent_Pay(const std::string& product);
FBAppEvent FBAppEvent_Purchase(const std::string& type, int count, int jewel);
FBAppEvent FBAppEvent_Cross(int level, eAppEventCrossOrigin origin, bool isClick);
FBAppEvent FBAppEvent_CrossClick(int level);
FBAppEvent FBAppEvent_Review();

} // namespace Tolva
