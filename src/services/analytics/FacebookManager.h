#pragma once

#include <string>

#include "framework/ManagerBase.h"

namespace Tolva {
struct FBAppEvent;
}

namespace Tolva::Manager {

class FacebookManagerSetting : public ManagerSettingBase {};

/// Starts the social network's SDK and logs its app events.
class FacebookManager final : public GlobalManagerBase<FacebookManagerSetting> {
public:
    void OnAppStart(ManagerSettingBase* managerSetting) override;
    void OnAppPause(bool paused) override;

    /// Logs the event and mirrors it to app analytics. Dropped until the SDK is ready.
    void ActEvent(const FBAppEvent& event);
    /// The answer to a query of the network: without an error, the SDK's access token is kept.
    void OnCallBackCheckValidate(const std::string& error);
    void Clear() { FBAccessToken.clear(); }

    std::string FBAccessToken;
};

} // namespace Tolva::Manager
