/*
 * Brings up the social SDK at app start, reports each return to the front as an activation, and
 * hands events to the SDK and then to app analytics. The SDK starts asynchronously and calls back,
 * so activation and logging first check that it is ready.
 */
#include "services/analytics/FacebookManager.h"

#include "platform/sdk/AnalyticsSdks.h"
#include "services/analytics/FBAppEvent.h"
#include "services/analytics/ThirdPartyAdapter.h"

namespace Tolva::Manager {
namespace {

Platform::SocialSdk& Sdk() {
    return Platform::Runtime::Get<Platform::SocialSdk>();
}

void OnActivateApp() {
    if (Sdk().IsInitialized()) Sdk().ActivateApp();
}

void OnCovered(bool covered) {
    // Game time stands still while the SDK covers the game, and runs at normal speed afterwards.
    Platform::TheClock().timeScale = covered ? 0 : 1;
}

void InitializeFacebook() {
    if (Sdk().IsInitialized()) {
        OnActivateApp();
    } else {
        Sdk().Initialize(OnActivateApp, OnCovered);
    }
}

} // namespace

void FacebookManager::OnAppStart(ManagerSettingBase* managerSetting) {
    GlobalManagerBase::OnAppStart(managerSetting);
    InitializeFacebook();
}

void FacebookManager::OnAppPause(bool paused) {
    if (!paused) OnActivateApp();
}

void FacebookManager::ActEvent(const FBAppEvent& event) {
    if (!Sdk().IsInitialized()) return;
    Sdk().LogAppEvent(event.LogName, event.Params);
    // Reached only for an event the SDK was given; the mirror then passes the adapter's own
    // FIREBASE gate.
    ThirdPartyAdapter::SendFireBase_FBEvent(event.LogName, event.Params);
}

void FacebookManager::OnCallBackCheckValidate(const std::string& error) {
    if (error.empty()) FBAccessToken = Sdk().CurrentAccessToken();
}

} // namespace Tolva::Manager
