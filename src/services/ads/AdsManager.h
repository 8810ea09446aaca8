#pragma once

#include <array>
#include <deque>
#include <memory>
#include <optional>

#include "framework/ManagerBase.h"
#include "framework/bus/Messages.h"
#include "platform/sdk/AdsSdk.h"
#include "platform/sdk/AnalyticsSdks.h"

namespace Tolva::Manager {

class AdsManagerSetting : public ManagerSettingBase {};

/// Shows the interstitial before a level, the rewarded ads and the banner.
///
/// Every request for an interstitial or a rewarded ad is answered by exactly one message. The SDK's
/// handlers only note what happened; the screens hear of it on resume or in the next frame, so never
/// while the game is paused.
class AdsManager final : public GlobalManagerBase<AdsManagerSetting> {
public:
    /// Seconds that an interstitial or a banner may take to load.
    static constexpr float MAX_TIME_OUT = 5;

    /// On phones, starts the SDK and preloads the rewarded ads. Called once every manager has entered.
    void Initialize();
    void OnAppEnd() override;
    void OnAppPause(bool paused) override;
    void OnUpdate(float dt) override;

    /// Shows an interstitial when one is due. `MsgClosedInterstitial` follows, at once when none is.
    void ShowInterstitial();
    bool IsInterstitialLoaded() const { return _interstitial && _interstitial->IsLoaded(); }

    /// Shows the slot's ad. `MsgEarnedRewarded` or `MsgCancelRewardAds` follows, never inside this call.
    void ShowRewardedAd(eRewardedAds type);
    bool IsRewardLoaded(eRewardedAds type) const;
    /// Keeps the parameters of the offer that the player took, for the events of its ad.
    void SetLastADRewardParams(Platform::TextParams value) { _lastADAppsflyerParam = std::move(value); }
    /// Loads every slot anew. Called when the player's age, and so the ads' rating, has changed.
    void PreloadRewardedAds();

    void ShowBanner(Platform::AdPosition position);
    void HideBanner();
    bool IsBannerLoaded() const { return _bannerView && _bannerView->IsLoaded(); }

private:
    static constexpr size_t SlotCount = static_cast<size_t>(eRewardedAds::FREE_LIFE) + 1;

    enum class InterstitialState { Idle, Loading, Showing, Closed, Failed };

    struct RewardedRequest {
        eRewardedAds type;
        std::optional<EarnedReward> reward = {};
        bool isOver = false;
    };

    /// Counts the request and says whether it is the one that gets an ad.
    bool CheckInterstitial();
    void RequestInterstitial();
    void UpdateInterstitial(float dt);
    void LoadRewardedAd(eRewardedAds type);
    /// The request whose ad is on the screen, or null.
    RewardedRequest* ShowingRewarded();
    void UpdateBanner(float dt);
    void ReportResults();

    int interstitialCheckCount = 0;
    std::unique_ptr<Platform::Ad> _interstitial;
    InterstitialState _interstitialState = InterstitialState::Idle;
    float _loadInterstitialWaitTime = 0;

    std::array<std::unique_ptr<Platform::Ad>, SlotCount> _rewardedAds;
    std::deque<RewardedRequest> _rewardedRequests; ///< Not yet answered, oldest first.
    std::optional<Platform::TextParams> _lastADAppsflyerParam;

    std::unique_ptr<Platform::Ad> _bannerView;
    bool _progressLoadBanner = false;
    float _loadBannerWaitTime = 0;
};

} // namespace Tolva::Manager
