/*
 * Each service class implements its SDK interface and inherits `AnalyticsSink` privately, so its
 * calls end in `RecordEvent` or `RecordCall` while its users see just the interface. The inherited
 * constructor takes the service name that marks the entries. The social service alone has state of
 * its own: it becomes ready in `Poll`, not in `Initialize`.
 */
#pragma once

#include <string>

#include "platform/core/Json.h"
#include "platform/sdk/AnalyticsSdks.h"

/// The four analytics services as sinks into the `SdkJournal`. Nothing leaves the machine.
namespace Tolva::Platform {

/// Writes to the journal under the name of one service.
class AnalyticsSink {
public:
    explicit AnalyticsSink(std::string service) : _service(std::move(service)) {}

protected:
    // For what the game reports about play; `params` is nested under its own key, so its names
    // cannot clash with those of the entry.
    void RecordEvent(const std::string& name, const Json& params) const;
    // For set-up and user calls. Without an argument the entry still has the field, holding an
    // empty string.
    void RecordCall(const char* call, const std::string& argument = {}) const;

private:
    std::string _service;
};

class StandInSocialSdk final : public SocialSdk, private AnalyticsSink {
public:
    using AnalyticsSink::AnalyticsSink;

    void Initialize(std::function<void()> onReady, std::function<void(bool)> onCover) override;
    bool IsInitialized() const override { return _initialized; }
    void ActivateApp() override { RecordCall("activateApp"); }
    void LogAppEvent(const std::string& name, const EventParams& params) override;
    std::string CurrentAccessToken() const override { return {}; }
    void Poll() override;

private:
    // Holds a handler from `Initialize` until the next `Poll`, which takes it out and calls it.
    std::function<void()> _onReady;
    // Once true it stays true, even if `Initialize` is called again.
    bool _initialized = false;
};

class StandInAttributionSdk final : public AttributionSdk, private AnalyticsSink {
public:
    using AnalyticsSink::AnalyticsSink;

    // The key is a credential and stays out of the journal.
    void SetDeveloperKey(const std::string& /*key*/) override { RecordCall("setDeveloperKey"); }
    void SetCustomerUserId(const std::string& id) override { RecordCall("setCustomerUserId", id); }
    void SetAppId(const std::string& id) override { RecordCall("setAppId", id); }
    void Start(const std::string& /*key*/, const std::string& callbackObject) override {
        // The key is left out here as well; the name of the callback object is all that is noted.
        RecordCall("start", callbackObject);
    }
    void TrackRichEvent(const std::string& name, const TextParams& values) override;
};

class StandInEngagementSdk final : public EngagementSdk, private AnalyticsSink {
public:
    using AnalyticsSink::AnalyticsSink;

    void ChangeUser(const std::string& id) override { RecordCall("changeUser", id); }
    void LogCustomEvent(const std::string& name, const EventParams& properties) override;
    void LogPurchase(const std::string& productId, const std::string& currency, double price) override;
    void SetCustomUserAttribute(const std::string& key, const UserAttribute& value) override;
};

class StandInAppAnalyticsSdk final : public AppAnalyticsSdk, private AnalyticsSink {
public:
    using AnalyticsSink::AnalyticsSink;

    void LogEvent(const std::string& name, const TextParams& params) override;
};

} // namespace Tolva::Platform
