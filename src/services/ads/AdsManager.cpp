/*
 * Runs an interstitial loaded on demand, rewarded ads kept loaded by slot, and a banner, on top of
 * the platform's ad SDK. The SDK's handlers record outcomes in `_interstitialState` and in the
 * queue of rewarded requests, and `ReportResults` later turns these into messages. `Initialize`
 * has to come first, because requests to show an ad pass through `CheckPlatform(false)`.
 * Interstitial and banner loads are polled from `OnUpdate` with a time limit, while a rewarded ad
 * must already be loaded when it is asked for.
 */
#include "services/ads/AdsManager.h"

#include <algorithm>

#include "data/tables/GameDataManager.h"
#include "data/user/UserManager.h"
#include "framework/Global.h"
#include "framework/widget/WidgetManager.h"
#include "services/analytics/ThirdPartyAdapter.h"
#include "services/privacy/PrivacyPolicyAdapter.h"
#include "services/settings/BuildInfoSettings.h"
#include "services/settings/BuilderUtils.h"

namespace Tolva::Manager {
namespace {

Platform::AdsSdk& Sdk() {
    return Platform::Runtime::Get<Platform::AdsSdk>();
}

const BuildInfoSettings& Build() {
    return BuildInfoSettings::Instance();
}

std::string TestOrLive(const char* testId, const std::string& liveId) {
    return Build().IsTestAdsMode ? testId : liveId;
}

// The tests run from the strictest rating down, and the first match wins. An unknown age counts as
// T even if `IsPrivacyPG` is set; G is left for a known age with no flag raised.
const char* ContentRating(const PrivacyPolicyAdapter& age) {
    if (age.IsPrivacyMA) return "MA";
    if (age.IsPrivacyT || !age.IsDataSetting()) return "T";
    return age.IsPrivacyPG ? "PG" : "G";
}

/// Loads an ad that suits the player's age.
void Load(Platform::Ad& ad) {
    // Read again at each load, so a changed age applies from the next load on; an ad loaded
    // earlier keeps its old rating.
    const auto& age = PrivacyPolicyAdapter::Instance();
    const bool isAgeKnown = age.IsDataSetting();
    Sdk().SetConsent(
        {.dataProtectionConsent = isAgeKnown, .hasUserConsent = isAgeKnown, .ageRestrictedUser = isAgeKnown});
    ad.Load({.childDirected = age.IsChildPrivacy, .extras = {{"max_ad_content_rating", ContentRating(age)}}});
}

void ReportInterstitial(bool wasShown) {
    Global::BroadCast(eBroadcastHandlerType::WIDGET, MsgClosedInterstitial(wasShown));
}

} // namespace

void AdsManager::Initialize() {
    if (!CheckPlatform(true)) return;

    Sdk().SetPauseOnBackground(true);
    Sdk().Initialize(TestOrLive(BuilderUtils::AOS_MOBILEADS_TEST_APPID, Build().AOSAppID()));
    Sdk().InitializeMediation();
    // Set before the preload, whose own `CheckPlatform(false)` depends on it.
    IsInitialize = true;
    PreloadRewardedAds();
}

void AdsManager::OnAppEnd() {
    IsInitialize = false;
    _bannerView.reset();
    _interstitial.reset();
    _rewardedAds = {};
    _rewardedRequests.clear();
    _lastADAppsflyerParam.reset();
    GlobalManagerBase::OnAppEnd();
}

void AdsManager::OnAppPause(bool paused) {
    if (!paused) ReportResults();
}

void AdsManager::OnUpdate(float dt) {
    if (_interstitialState == InterstitialState::Loading) UpdateInterstitial(dt);
    if (_progressLoadBanner) UpdateBanner(dt);
    ReportResults();
}

void AdsManager::ReportResults() {
    if (_interstitialState == InterstitialState::Closed || _interstitialState == InterstitialState::Failed) {
        // The state returns to Idle before the message goes out, so a listener may ask for the
        // next interstitial from inside its handler.
        ReportInterstitial(std::exchange(_interstitialState, InterstitialState::Idle) ==
                           InterstitialState::Closed);
    }

    // A listener may ask for another ad; that request is answered in a later frame.
    for (size_t left = _rewardedRequests.size(); left > 0 && _rewardedRequests.front().isOver; --left) {
        // Taken off the queue before the broadcast, so a listener sees the queue without it.
        // Answers keep the order of asking: a refused request behind an ad still on the screen
        // waits until that ad is over.
        const RewardedRequest request = _rewardedRequests.front();
        _rewardedRequests.pop_front();
        if (request.reward) {
            Global::BroadCast(eBroadcastHandlerType::PAGE, MsgEarnedRewarded(*request.reward));
        } else {
            Global::WidgetMgr().ShowSystemPopup(eSystemPopupType::OK, "string_notice", "string_ad_cancel");
            Global::BroadCast(eBroadcastHandlerType::PAGE, MsgCancelRewardAds(request.type));
        }
    }
}

// The interstitial.

void AdsManager::ShowInterstitial() {
    // Tested before `CheckInterstitial`, so a request made offline or during another interstitial
    // does not advance the counter.
    const bool canShow =
        Global::IsConnected() && CheckPlatform(false) && _interstitialState == InterstitialState::Idle;
    if (canShow && CheckInterstitial()) {
        RequestInterstitial();
    } else {
        ReportInterstitial(false);
    }
}

// Requests below the required level are not counted. With an `INTERSTITIAL_COUNT` of 3 the first
// two calls leave the counter at 1 and 2 and return false; the third resets it to 0 and returns
// true, even if the ad then fails to load.
bool AdsManager::CheckInterstitial() {
    auto& tables = Global::GameDataMgr();
    if (Global::UserMgr().GetLevel() < tables.INTERSTITIAL_LEVEL()) return false;
    if (++interstitialCheckCount < tables.INTERSTITIAL_COUNT()) return false;
    interstitialCheckCount = 0;
    return true;
}

void AdsManager::RequestInterstitial() {
    Platform::AdEvents events;
    // Uses up the waiting time, so the next `UpdateInterstitial` takes its timeout branch, which
    // also hides the wait display.
    events.failedToLoad = [this] { _loadInterstitialWaitTime = MAX_TIME_OUT; };
    events.failedToShow = [this] { _interstitialState = InterstitialState::Failed; };
    events.opening = ThirdPartyAdapter::SendAppsflyer_IsImpression;
    events.leavingApplication = ThirdPartyAdapter::SendAppsflyer_IsClick;
    events.closed = [this] {
        ThirdPartyAdapter::SendAppsflyer_IsExit();
        _interstitialState = InterstitialState::Closed;
    };
    const std::string unit =
        TestOrLive(BuilderUtils::AOS_INTERSTITIAL_TEST_ID, Build().AOSInterstitialAdID());
    _interstitial = Sdk().CreateInterstitial(unit, std::move(events));
    // State and timer are set before `Load`: resetting the timer afterwards would wipe out a
    // failure reported during the call.
    _interstitialState = InterstitialState::Loading;
    _loadInterstitialWaitTime = 0;
    Load(*_interstitial);
    Global::WidgetMgr().ShowWaitNetwork();
}

void AdsManager::UpdateInterstitial(float dt) {
    _loadInterstitialWaitTime += dt;
    // Loaded is tested before the time limit: at 4.99 s plus a frame of 0.02 s, an ad that is
    // ready is still shown.
    if (IsInterstitialLoaded()) {
        Global::WidgetMgr().HideWaitNetwork();
        ThirdPartyAdapter::SendAppEvent_ADStart(eAppEventVideoRewardType::INTERSTITIAL,
                                                Global::UserMgr().GetLevel());
        ThirdPartyAdapter::SendAppsflyer_AdImpression(eAfADType::INTERSTITIAL);
        ThirdPartyAdapter::SendAppsflyer_IsRequested();
        // Set before `Show`, so a Failed or Closed noted during that call is not overwritten.
        _interstitialState = InterstitialState::Showing;
        _interstitial->Show();
    } else if (_loadInterstitialWaitTime >= MAX_TIME_OUT) {
        Global::WidgetMgr().HideWaitNetwork();
        _interstitialState = InterstitialState::Failed;
    }
}

// Rewarded ads.

void AdsManager::ShowRewardedAd(eRewardedAds type) {
    const bool isFree = CheckPlatform(false) && !ShowingRewarded();
    const bool canShow = isFree && Global::IsConnected() && IsRewardLoaded(type);
    // Queued before `Show`, so the handlers find it through `ShowingRewarded`. A refused request
    // enters as over and without a reward, which `ReportResults` answers as a cancellation.
    _rewardedRequests.push_back({.type = type, .isOver = !canShow});

    if (canShow) {
        _rewardedAds[static_cast<size_t>(type)]->Show();
        ThirdPartyAdapter::SendAppsflyer_AdImpression(eAfADType::REWARDED);
    } else if (isFree && !Global::IsConnected()) {
        Global::WidgetMgr().ShowConnectionLostPopup();
    } else if (isFree) {
        Global::WidgetMgr().ShowAdsCancelPopup();
    }
}

bool AdsManager::IsRewardLoaded(eRewardedAds type) const {
    const auto slot = static_cast<size_t>(type);
    return CheckPlatform(false) && slot < SlotCount && _rewardedAds[slot] && _rewardedAds[slot]->IsLoaded();
}

void AdsManager::PreloadRewardedAds() {
    if (!CheckPlatform(false)) return;
    for (size_t slot = 0; slot < SlotCount; ++slot) {
        // An ad on the screen is left to finish; its slot reloads when it closes.
        const auto type = static_cast<eRewardedAds>(slot);
        const RewardedRequest* showing = ShowingRewarded();
        if (!showing || showing->type != type) LoadRewardedAd(type);
    }
}

void AdsManager::LoadRewardedAd(eRewardedAds type) {
    const auto endRequest = [this] {
        if (RewardedRequest* request = ShowingRewarded()) request->isOver = true;
    };
    Platform::AdEvents events;
    // Reads the offer's parameters when the ad opens, since the ad was loaded before the player
    // took the offer.
    events.opening = [this] { ThirdPartyAdapter::SendAppsflyer_RVInitiated(_lastADAppsflyerParam); };
    events.failedToShow = endRequest;
    events.rewardEarned = [this, type](const Platform::AdReward& reward) {
        if (RewardedRequest* request = ShowingRewarded())
            request->reward = {type, {reward.type, reward.amount}};
        ThirdPartyAdapter::SendAppsflyer_RVComplete(_lastADAppsflyerParam);
    };
    events.closed = [this, type, endRequest] {
        endRequest();
        LoadRewardedAd(type);
    };

    auto& ad = _rewardedAds[static_cast<size_t>(type)];
    ad = Sdk().CreateRewarded(TestOrLive(BuilderUtils::AOS_REWARDED_TEST_ID, Build().AOSRewardAdID()),
                              std::move(events));
    Load(*ad);
}

// At most one request is open, because `ShowRewardedAd` adds an open one just when this returns
// null. The pointer stays valid while others are appended, as a deque's `push_back` does not move
// its elements.
AdsManager::RewardedRequest* AdsManager::ShowingRewarded() {
    const auto request = std::ranges::find(_rewardedRequests, false, &RewardedRequest::isOver);
    return request == _rewardedRequests.end() ? nullptr : &*request;
}

// The banner.

void AdsManager::ShowBanner(Platform::AdPosition position) {
    if (!CheckPlatform(false)) return;

    _bannerView = Sdk().CreateBanner(TestOrLive(BuilderUtils::AOS_BANNER_TEST_ID, Build().AOSBannerAdID()),
                                     position, {.opening = ThirdPartyAdapter::SendAppsflyer_BrClick});
    Load(*_bannerView);
    _progressLoadBanner = true;
    _loadBannerWaitTime = 0;
}

void AdsManager::HideBanner() {
    if (IsBannerLoaded()) _bannerView->Hide();
}

// Clears `_progressLoadBanner` on success as well as on timeout, so the impression events go out
// once for a `ShowBanner` call. A banner not loaded after 5 seconds is given up without a message.
void AdsManager::UpdateBanner(float dt) {
    _loadBannerWaitTime += dt;
    _progressLoadBanner = !IsBannerLoaded() && _loadBannerWaitTime < MAX_TIME_OUT;
    if (!IsBannerLoaded()) return;

    ThirdPartyAdapter::SendAppsflyer_AdImpression(eAfADType::BANNER);
    ThirdPartyAdapter::SendAppsflyer_BrImpression();
    _bannerView->Show();
}

} // namespace Tolva::Manager
