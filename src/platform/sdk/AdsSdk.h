#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/Runtime.h"

namespace Tolva::Platform {

enum class AdPosition { Top, Bottom };

struct AdRequest {
    bool childDirected = false;
    std::map<std::string, std::string> extras;
};

/// What the mediated networks are told about the player.
struct AdConsent {
    bool dataProtectionConsent = false;
    bool hasUserConsent = false;
    bool ageRestrictedUser = false;
};

struct AdReward {
    std::string type;
    double amount = 0;
};

/// The handlers of one ad; any may be empty. They run on the main thread, never inside the call that
/// caused them, and may destroy the ad that is calling.
struct AdEvents {
    std::function<void()> loaded = {};
    std::function<void()> failedToLoad = {};
    std::function<void()> opening = {};
    std::function<void()> failedToShow = {};
    std::function<void(const AdReward&)> rewardEarned = {};
    std::function<void()> leavingApplication = {};
    std::function<void()> closed = {};
};

/// One ad. Destroying it silences its handlers and takes it off the screen.
class Ad {
public:
    virtual ~Ad() = default;

    virtual void Load(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    /// A full-screen ad pauses the app, ends in `closed` or `failedToShow`, and cannot be shown again.
    virtual void Show() = 0;
    /// For banners.
    virtual void Hide() = 0;
};

/// A mobile ads SDK with mediation.
class AdsSdk : public Service {
public:
    /// Has the app paused on iOS while an ad shows, as it is on Android.
    virtual void SetPauseOnBackground(bool pause) = 0;
    virtual void Initialize(const std::string& appId) = 0;
    virtual void InitializeMediation() = 0;
    /// Holds for the loads that follow.
    virtual void SetConsent(const AdConsent& consent) = 0;

    virtual std::unique_ptr<Ad> CreateInterstitial(const std::string& unitId, AdEvents events) = 0;
    virtual std::unique_ptr<Ad> CreateRewarded(const std::string& unitId, AdEvents events) = 0;
    /// A banner as wide as the screen.
    virtual std::unique_ptr<Ad> CreateBanner(const std::string& unitId, AdPosition position,
                                             AdEvents events) = 0;
};

} // namespace Tolva::Platform
