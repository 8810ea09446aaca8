/*
 * Fills the build settings from a JSON asset in the constructor, and picks ad unit identifiers
 * from them on request. Both phone platforms go through one reader, which is given each one's key
 * prefixes. Which of a unit's two identifiers serves is not stored: it is worked out at each call
 * from the settings and the player's child flag.
 */
#include "services/settings/BuildInfoSettings.h"

#include "platform/scene/Fields.h"
#include "platform/storage/Aes.h"
#include "services/privacy/PrivacyPolicyAdapter.h"
#include "services/settings/BuilderUtils.h"

namespace Tolva {
namespace {

constexpr const char* FileName = "BuildInfoSettings.json";

/// The keys of a platform are spelt two ways: "_aosBannerAdID" but "_useAOSBanner".
void ReadAdIds(const Fields& fields, const std::string& idPrefix, const std::string& usePrefix,
               BuildInfoSettings::AdIds& ids) {
    // With "_aos", "_useAOS" and "Banner" this reads "_useAOSBanner", "_aosBannerAdID" and
    // "_aosBannerAdID_FB".
    const auto readUnit = [&](const char* kind, BuildInfoSettings::AdUnit& unit) {
        fields.Read(usePrefix + kind, unit.use);
        fields.Read(idPrefix + kind + "AdID", unit.id);
        fields.Read(idPrefix + kind + "AdID_FB", unit.audienceId);
    };
    fields.Read(idPrefix + "AppID", ids.appId);
    readUnit("Banner", ids.banner);
    readUnit("Interstitial", ids.interstitial);
    readUnit("Reward", ids.reward);
}

} // namespace

BuildInfoSettings::BuildInfoSettings() {
    const auto json = Platform::TheAssets().ReadJson(FileName);
    if (!json) throw Platform::ContentError(std::string(FileName) + " is missing");
    const Fields::Source source{.place = FileName};
    const Fields fields(*json, source);

    fields.Read("packageName", PackageName);
    fields.Read("buildVersion", BuildVersion);
    fields.Read("bundleVersion", BundleVersion);
    fields.Read("buildName", BuildName);
    fields.Read("keystoreName", KeystoreName);
    fields.Read("keyaliasName", KeyaliasName);
    fields.Read("isMonoBackend", IsMonoBackend);
    fields.Read("isDevBuild", IsDevBuild);
    fields.Read("isUseCheat", IsUseCheat);
    fields.Read("isTestServer", IsTestServer);
    fields.Read("saveKey", SaveKey);
    fields.Read("serverUri", ServerUri);
    fields.Read("policyHost", PolicyHost);
    fields.Read("afDevKey", AfDevKey);
    fields.Read("iOSAfAppid", IOSAfAppid);
    fields.Read("promotionLinks", PromotionLinks);
    fields.Read("_isTestAdsMode", IsTestAdsMode);
    fields.Read("_isFacebookAudience", UseFacebookAudience);
    ReadAdIds(fields, "_aos", "_useAOS", AOS);
    ReadAdIds(fields, "_iOS", "_useIOS", IOS);

    // AES-256 takes a key of exactly 32 bytes, and `size()` counts bytes, so a character outside
    // ASCII counts more than once. An empty key is refused too.
    if (SaveKey.size() != Platform::Aes256KeySize) fields.Refuse("\"saveKey\" must be 32 characters long");
}

bool BuildInfoSettings::IsFaceBookAudience() const {
    // Read afresh each time, because the child flag can change when the player enters an age; an
    // identifier fetched earlier does not follow it.
    return UseFacebookAudience && !PrivacyPolicyAdapter::Instance().IsChildPrivacy;
}

std::string BuildInfoSettings::UnitId(const AdUnit& unit) const {
    // Comes first, so a unit that is switched off gives the marker whichever network serves.
    if (!unit.use) return BuilderUtils::UN_USED;
    return IsFaceBookAudience() ? unit.audienceId : unit.id;
}

} // namespace Tolva
