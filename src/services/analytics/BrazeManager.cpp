/*
 * Passes the user id, purchases, custom events and user attributes to the engagement SDK.
 * `SetCustomerUserID` opens the way for the last two by raising `IsInitialize`; purchases do not
 * wait for it.
 */
#include "services/analytics/BrazeManager.h"

#include "data/user/UserManager.h"
#include "framework/Global.h"
#include "platform/sdk/Store.h"

namespace Tolva::Manager {
namespace {

Platform::EngagementSdk& Sdk() {
    return Platform::Runtime::Get<Platform::EngagementSdk>();
}

} // namespace

void BrazeManager::OnAppEnd() {
    IsInitialize = false;
    GlobalManagerBase::OnAppEnd();
}

void BrazeManager::SetCustomerUserID() {
    const auto userId = Global::UserMgr().TryGetUserID();
    // Without a user id this returns with the flag still down, so a later call tries again; after
    // a success further calls do nothing.
    if (IsInitialize || !CheckPlatform(true) || !userId) return;
    Sdk().ChangeUser(std::to_string(*userId));
    IsInitialize = true;
}

void BrazeManager::IAPBrazeEvent(const Platform::Purchase& purchase, const std::string& productId) {
    const Platform::Product& product = purchase.product;
    // The `productId` passed in is what gets checked and logged, not `product.id`.
    if (product.isoCurrencyCode.empty() || productId.empty()) return;
    Sdk().LogPurchase(productId, product.isoCurrencyCode, product.localizedPrice);
}

void BrazeManager::SendBrazeAppEvent(const std::string& eventName, const std::string& key, int value) {
    if (CheckPlatform(false)) Sdk().LogCustomEvent(eventName, {{key, value}});
}

void BrazeManager::BrazeUserAttribute(const std::string& keyName, const Platform::UserAttribute& value) {
    if (CheckPlatform(false)) Sdk().SetCustomUserAttribute(keyName, value);
}

} // namespace Tolva::Manager
