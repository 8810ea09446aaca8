#pragma once

#include <string>

#include "framework/ManagerBase.h"
#include "platform/sdk/AnalyticsSdks.h"
namespace Tolva {
struct AppsflyerEvent;
}

namespace Tolva::Platform {
struct Purchase;
}

namespace Tolva::Manager {

class AppsflyerManagerSetting : public ManagerSettingBase {};

/// Starts the attribution SDK and reports its events. Does nothing off the phones.
class AppsflyerManager final : public GlobalManagerBase<AppsflyerManagerSetting> {
public:
    /// The scene object to which the SDK reports.
    static constexpr const char* CALLBACK_OBJ = "AttributionCallbacks";

    void OnAppStart(ManagerSettingBase* managerSetting) override;
    void OnAppEnd() override;

    /// Starts the SDK for the package `appid`. Called once every manager has entered.
    void Init(const std::string& appid);
    void ActEvent(const AppsflyerEvent& event);
    void TrackRichEvent(const std::string& eventName, const Platform::TextParams& eventValue);
    /// Reports the revenue; nothing for a purchase without a currency or a product id.
    void PurchaseEvent(const Platform::Purchase& purchase);
    /// The parameters as one line for a log.
    static std::string Logging(const Platform::TextParams& eventValue);

private:
    void SetupAppsFlyer();
};

} // namespace Tolva::Manager
