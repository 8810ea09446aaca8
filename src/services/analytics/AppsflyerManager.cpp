/*
 * Sets up the attribution SDK, starts it and passes events to it. `OnAppStart` must run before
 * `Init`, since the setup raises `IsInitialize`, on which `CheckPlatform(false)` relies. The event
 * methods end in `TrackRichEvent`, which drops an event silently while that check fails.
 */
#include "services/analytics/AppsflyerManager.h"

#include <fmt/format.h>

#include "data/user/UserManager.h"
#include "framework/Global.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/Store.h"
#include "services/analytics/AppsflyerEvent.h"
#include "services/settings/BuildInfoSettings.h"

namespace Tolva::Manager {
namespace {

Platform::AttributionSdk& Sdk() {
    return Platform::Runtime::Get<Platform::AttributionSdk>();
}

} // namespace

void AppsflyerManager::OnAppStart(ManagerSettingBase* managerSetting) {
    GlobalManagerBase::OnAppStart(managerSetting);
    // Created before `Init` hands this name to the SDK as the receiver of its callbacks.
    SceneObject::Create(CALLBACK_OBJ, RootObject());
    SetupAppsFlyer();
}

void AppsflyerManager::OnAppEnd() {
    IsInitialize = false;
    GlobalManagerBase::OnAppEnd();
}

void AppsflyerManager::Init(const std::string& appid) {
    if (!CheckPlatform(false)) return;
    Sdk().SetAppId(appid);
    Sdk().Start(BuildInfoSettings::Instance().AfDevKey, CALLBACK_OBJ);
}

void AppsflyerManager::ActEvent(const AppsflyerEvent& event) {
    TrackRichEvent(event.LogName, event.Params);
}

void AppsflyerManager::TrackRichEvent(const std::string& eventName, const Platform::TextParams& eventValue) {
    if (CheckPlatform(false)) Sdk().TrackRichEvent(eventName, eventValue);
}

void AppsflyerManager::PurchaseEvent(const Platform::Purchase& purchase) {
    const Platform::Product& product = purchase.product;
    // The price goes out as text in the currency named beside it, so without a currency code the
    // figure would mean nothing.
    if (product.isoCurrencyCode.empty() || product.id.empty()) return;
    TrackRichEvent("af_purchase", {{"af_revenue", fmt::to_string(product.localizedPrice)},
                                   {"af_content_type", "coin"},
                                   {"af_content_id", product.id},
                                   {"af_currency", product.isoCurrencyCode}});
}

// Two pairs give `AppEvent { a:1, b:2,  }`; the comma after the last one stays.
std::string AppsflyerManager::Logging(const Platform::TextParams& eventValue) {
    std::string text = "AppEvent { ";
    for (const auto& [key, value] : eventValue) text += fmt::format("{}:{}, ", key, value);
    return text + " }";
}

void AppsflyerManager::SetupAppsFlyer() {
    // Passes true because `IsInitialize` is not yet set.
    if (!CheckPlatform(true)) return;
    Sdk().SetDeveloperKey(BuildInfoSettings::Instance().AfDevKey);
    // The device id kept with the user wins; the platform's own is the fallback.
    Sdk().SetCustomerUserId(Global::UserMgr().TryGetDeviceID().value_or(Platform::TheDevice().deviceId));
    IsInitialize = true;
}

} // namespace Tolva::Manager
