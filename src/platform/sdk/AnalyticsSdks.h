#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/Runtime.h"

/// The four analytics and marketing services, each as narrow as the game's use of it.
namespace Tolva::Platform {

using EventValue = std::variant<std::int64_t, std::string>;
/// Parameters keep the order in which they were added.
using EventParams = std::vector<std::pair<std::string, EventValue>>;
using TextParams = std::vector<std::pair<std::string, std::string>>;
using UserAttribute = std::variant<int, float, std::string, bool>;

/// A social network's app events.
class SocialSdk : public Service {
public:
    /// `onReady` runs on a later frame. `onCover` says when the SDK's own view hides or uncovers the game.
    virtual void Initialize(std::function<void()> onReady, std::function<void(bool covered)> onCover) = 0;
    virtual bool IsInitialized() const = 0;
    /// Reports that the app has come to the front.
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, const EventParams& params) = 0;
    /// Empty when the player is not signed in to the network.
    virtual std::string CurrentAccessToken() const = 0;
};

/// Install attribution.
class AttributionSdk : public Service {
public:
    virtual void SetDeveloperKey(const std::string& key) = 0;
    virtual void SetCustomerUserId(const std::string& id) = 0;
    virtual void SetAppId(const std::string& id) = 0;
    /// `callbackObject` names the scene object to which the SDK reports.
    virtual void Start(const std::string& key, const std::string& callbackObject) = 0;
    virtual void TrackRichEvent(const std::string& name, const TextParams& values) = 0;
};

/// Customer engagement.
class EngagementSdk : public Service {
public:
    virtual void ChangeUser(const std::string& id) = 0;
    virtual void LogCustomEvent(const std::string& name, const EventParams& properties) = 0;
    virtual void LogPurchase(const std::string& productId, const std::string& currency, double price) = 0;
    virtual void SetCustomUserAttribute(const std::string& key, const UserAttribute& value) = 0;
};

/// General app analytics.
class AppAnalyticsSdk : public Service {
public:
    virtual void LogEvent(const std::string& name, const TextParams& params) = 0;
};

} // namespace Tolva::Platform
