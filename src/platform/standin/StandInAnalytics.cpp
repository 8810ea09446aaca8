/*
 * Turns the parameters of analytics calls into JSON and writes them to the journal as one of two
 * kinds of entry: "analytics" for events and "sdk" for set-up calls. The `ToJson` overloads let
 * text and variant parameters share one conversion of lists.
 */
#include "platform/standin/StandInAnalytics.h"

#include <nlohmann/json.hpp>

#include "platform/standin/SdkJournal.h"

namespace Tolva::Platform {
namespace {

Json ToJson(const std::string& text) {
    return text;
}

template <class... Kinds>
Json ToJson(const std::variant<Kinds...>& value) {
    // The held type is kept, so a number stays a number in the journal instead of becoming text.
    return std::visit([](const auto& held) { return Json(held); }, value);
}

template <class Value>
Json ToJson(const std::vector<std::pair<std::string, Value>>& params) {
    // Starts as an object so that an empty list gives {} and not null. If a key occurs twice, the
    // later value wins.
    Json object = Json::object();
    for (const auto& [key, value] : params) object[key] = ToJson(value);
    return object;
}

} // namespace

void AnalyticsSink::RecordEvent(const std::string& name, const Json& params) const {
    Runtime::Get<SdkJournal>().Record(
        {{"type", "analytics"}, {"service", _service}, {"name", name}, {"params", params}});
}

void AnalyticsSink::RecordCall(const char* call, const std::string& argument) const {
    Runtime::Get<SdkJournal>().Record(
        {{"type", "sdk"}, {"service", _service}, {"call", call}, {"argument", argument}});
}

void StandInSocialSdk::Initialize(std::function<void()> onReady, std::function<void(bool)> /*onCover*/) {
    _onReady = std::move(onReady);
}

void StandInSocialSdk::LogAppEvent(const std::string& name, const EventParams& params) {
    RecordEvent(name, ToJson(params));
}

void StandInSocialSdk::Poll() {
    if (!_onReady) return;
    _initialized = true;
    // The flag is set first so that the handler already sees `IsInitialized` as true. The exchange
    // empties `_onReady` before the call, so it runs once, and a handler that calls `Initialize`
    // again does not lose the new one.
    std::exchange(_onReady, nullptr)();
}

void StandInAttributionSdk::TrackRichEvent(const std::string& name, const TextParams& values) {
    RecordEvent(name, ToJson(values));
}

void StandInEngagementSdk::LogCustomEvent(const std::string& name, const EventParams& properties) {
    RecordEvent(name, ToJson(properties));
}

void StandInEngagementSdk::LogPurchase(const std::string& productId, const std::string& currency,
                                       double price) {
    RecordEvent("purchase", {{"productId", productId}, {"currency", currency}, {"price", price}});
}

void StandInEngagementSdk::SetCustomUserAttribute(const std::string& key, const UserAttribute& value) {
    RecordCall("setCustomUserAttribute", key + "=" + WriteJson(ToJson(value)));
}

void StandInAppAnalyticsSdk::LogEvent(const std::string& name, const TextParams& params) {
    RecordEvent(name, ToJson(params));
}

} // namespace Tolva::Platform
