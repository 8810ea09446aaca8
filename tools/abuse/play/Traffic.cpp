/*
 * Sorts the game's requests into logins, pulls and pushes by method and target, and reads the
 * game's present state afresh at each call, keeping nothing itself. The request tests double as
 * predicates, as when the server is asked whether it holds a pull.
 */
#include "abuse/play/Traffic.h"

#include <algorithm>
#include <cmath>

#include "framework/Constants.h"
#include "framework/Global.h"
#include "framework/page/PageManager.h"
#include "platform/core/Runtime.h"
#include "platform/standin/StandInServer.h"

namespace Tolva::Abuse {

Platform::StandInServer* TheStandInServer() {
    // The cast gives null for a client of another class, so callers test the result before use.
    return dynamic_cast<Platform::StandInServer*>(Platform::Runtime::Find<Platform::HttpClient>());
}

bool IsLogin(const Platform::HttpRequest& request) {
    return request.Target() == "/users/login";
}

bool IsPull(const Platform::HttpRequest& request) {
    return request.method == Platform::HttpMethod::Get && request.Target().starts_with("/sync");
}

bool IsPush(const Platform::HttpRequest& request) {
    return request.method == Platform::HttpMethod::Post && request.Target() == "/sync";
}

bool IsReachable() {
    return Platform::TheDevice().reachability != Platform::Reachability::NotReachable;
}

bool IsTitleCurrent() {
    if (!Global::IsInitialized()) return false;
    const auto& pages = Global::PageMgr();
    return pages.CurrentPage() && pages.CurrentPageName() == Constants::TITLE_PAGE_NAME;
}

bool IsPullHeld() {
    const auto* server = TheStandInServer();
    return server && server->IsHolding(IsPull);
}

bool IsNewRow(const nlohmann::json& me) {
    // A row with neither stamp counts as new, because both defaults are equal.
    return me.value("created", "") == me.value("updated", "");
}

std::optional<nlohmann::json> RowOf(const Platform::HttpResponse& response) {
    // With exceptions off, a malformed body parses to a discarded value, which fails the object
    // test below.
    nlohmann::json reply = nlohmann::json::parse(response.body, nullptr, false);
    if (!reply.is_object() || !reply.contains("me") || !reply.at("me").is_object()) return std::nullopt;
    return std::move(reply.at("me"));
}

double BackOffAfter(int failures) {
    constexpr double FirstWait = 10;
    constexpr double LongestWait = 180;
    // Five failures give 10 * 2^4 = 160 s; a sixth would give 320, so the cap makes it 180.
    return failures <= 0 ? 0 : std::min(FirstWait * std::pow(2.0, failures - 1), LongestWait);
}

} // namespace Tolva::Abuse
