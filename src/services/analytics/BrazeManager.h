#pragma once

#include <string>

#include "framework/ManagerBase.h"
#include "platform/sdk/AnalyticsSdks.h"
namespace Tolva::Platform {
struct Purchase;
}

namespace Tolva::Manager {

class BrazeManagerSetting : public ManagerSettingBase {};

/// Reports to the customer-engagement service. `IsInitialize` means that it has been told the user id.
class BrazeManager final : public GlobalManagerBase<BrazeManagerSetting> {
public:
    void OnAppEnd() override;

    /// Tells the service the server's user id, once a run, as soon as the account has one.
    void SetCustomerUserID();
    /// Logs the purchase, whether or not the user is known; nothing without a currency or a product id.
    void IAPBrazeEvent(const Platform::Purchase& purchase, const std::string& productId);
    // These two do nothing until the user is known.
    void SendBrazeAppEvent(const std::string& eventName, const std::string& key, int value);
    void BrazeUserAttribute(const std::string& keyName, const Platform::UserAttribute& value);
};

} // namespace Tolva::Manager
