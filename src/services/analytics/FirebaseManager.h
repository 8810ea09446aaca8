#pragma once

#include <string>

#include "framework/ManagerBase.h"
#include "platform/sdk/AnalyticsSdks.h"

namespace Tolva::Manager {

class FirebaseManagerSetting : public ManagerSettingBase {};

/// Logs events with the app-analytics service.
class FirebaseManager final : public GlobalManagerBase<FirebaseManagerSetting> {
public:
    /// Logs the event with every value as text. Dropped while offline.
    void ActEvent(const std::string& logName, const Platform::EventParams& params);
    /// Before the player closes the game: hands over what is queued and logs nothing more.
    void Shutdown();

private:
    bool _isShutDown = false;
};

} // namespace Tolva::Manager
