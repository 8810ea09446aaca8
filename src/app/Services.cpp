#include "app/Services.h"

#include <stdexcept>

#include "platform/net/CurlHttpClient.h"
#include "platform/standin/SdkJournal.h"
#include "platform/standin/StandInAds.h"
#include "platform/standin/StandInAnalytics.h"
#include "platform/standin/StandInServer.h"
#include "platform/standin/StandInStore.h"
#include "platform/storage/Preferences.h"
#include "services/settings/BuildInfoSettings.h"

namespace Tolva {
namespace {

using namespace Platform;

void InstallHttpClient(const std::filesystem::path& dataFolder, const std::string& serverUrl) {
    // This is a reference, so the chosen and trimmed address is stored in the build settings,
    // where later readers find it.
    std::string& address = BuildInfoSettings::Instance().ServerUri;
    if (!serverUrl.empty()) address = serverUrl;
    while (address.ends_with('/')) address.pop_back();

    if (address.empty()) {
        Runtime::Install<HttpClient, StandInServer>(dataFolder);
    } else if (CurlHttpClient::IsAllowedUrl(address)) {
        Runtime::Install<HttpClient, CurlHttpClient>();
    } else {
        throw std::runtime_error("the server address " + address + " must be https, or http on this machine");
    }
}

} // namespace

void InstallServices(const std::filesystem::path& dataFolder, const std::string& serverUrl) {
    Runtime::Install<Preferences>(dataFolder);
    InstallHttpClient(dataFolder, serverUrl);

    Runtime::Install<SdkJournal>(dataFolder);
    Runtime::Install<AdsSdk, StandInAds>();
    Runtime::Install<Store, StandInStore>(dataFolder);
    // The sinks are labelled with the routes of `ThirdPartyAdapter`.
    Runtime::Install<SocialSdk, StandInSocialSdk>("FACEBOOK");
    Runtime::Install<AttributionSdk, StandInAttributionSdk>("APPSFLYER");
    Runtime::Install<EngagementSdk, StandInEngagementSdk>("BRAZE");
    Runtime::Install<AppAnalyticsSdk, StandInAppAnalyticsSdk>("FIREBASE");
}

} // namespace Tolva
