#pragma once

#include <string>
#include <vector>

#include "framework/Singleton.h"

namespace Tolva {

/// The settings of this build, read from the asset "BuildInfoSettings" on first use.
/// Signing passwords are deliberately not among them: the asset travels with the app.
class BuildInfoSettings : public Singleton<BuildInfoSettings> {
public:
    struct AdUnit {
        bool use = false;
        std::string id;
        std::string audienceId; ///< For the social network's audience network.
    };

    /// The ad identifiers of one phone platform.
    struct AdIds {
        std::string appId;
        AdUnit banner;
        AdUnit interstitial;
        AdUnit reward;
    };

    /// Throws when the asset is missing or malformed.
    BuildInfoSettings();

    std::string PackageName = "INPUT_YOUR_PACKAGE_NAME";
    std::string BuildVersion = "1.0.0";
    /// The build number that the version gate compares.
    int BundleVersion = 1000;

    // For the packaging tools.
    std::string BuildName = "INPUT_YOUR_FILE_NAME";
    std::string KeystoreName = "FIX_ME.keystore";
    std::string KeyaliasName;
    bool IsMonoBackend = true;
    bool IsDevBuild = true;
    bool IsUseCheat = false;
    bool IsTestServer = true;

    /// The 32 characters that encrypt the local records. Changing them orphans every save.
    std::string SaveKey;
    /// The game server's origin, without a trailing slash. Empty selects the built-in stand-in.
    std::string ServerUri;
    /// The origin of the privacy policy and the terms of use, without a trailing slash.
    std::string PolicyHost;
    /// The attribution service's developer key and its app id on iOS.
    std::string AfDevKey;
    std::string IOSAfAppid = "INPUT_YOUR_IOS_AF_APP_ID";
    /// The cross-promotion links, in the order of `ePromotionType`.
    std::vector<std::string> PromotionLinks;

    /// Ads are requested with the test identifiers of `BuilderUtils`.
    bool IsTestAdsMode = true;
    bool UseFacebookAudience = false;
    AdIds AOS;
    AdIds IOS;

    /// Whether the audience network's units serve; never for a child.
    bool IsFaceBookAudience() const;
    const std::string& AOSAppID() const { return AOS.appId; }
    std::string AOSBannerAdID() const { return UnitId(AOS.banner); }
    std::string AOSInterstitialAdID() const { return UnitId(AOS.interstitial); }
    std::string AOSRewardAdID() const { return UnitId(AOS.reward); }
    const std::string& IOSAppID() const { return IOS.appId; }
    std::string IOSBannerAdID() const { return UnitId(IOS.banner); }
    std::string IOSInterstitialAdID() const { return UnitId(IOS.interstitial); }
    std::string IOSRewardAdID() const { return UnitId(IOS.reward); }

private:
    std::string UnitId(const AdUnit& unit) const;
};

} // namespace Tolva
