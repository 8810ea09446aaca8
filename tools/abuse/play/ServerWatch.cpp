#include "abuse/play/ServerWatch.h"

#include <nlohmann/json.hpp>

#include <utility>

#include "abuse/Fault.h"
#include "abuse/play/Traffic.h"
#include "platform/core/Format.h"
#include "platform/core/Runtime.h"
#include "platform/standin/StandInServer.h"

namespace Tolva::Abuse {
namespace {

using Platform::Format;
using Platform::Json;

constexpr int Ok = 200;
constexpr int Unauthorized = 401;
/// Seconds after the requests have piled up in which they all go out, so that copies among them are
/// expected.
constexpr double Quiet = 5;
/// Frames after which the game gives up on a request: its time-out of 5 s.
constexpr int TimeOutFrames = 300;

/// Where the push contradicts itself: its logs end elsewhere than its record. Empty when it agrees. Jewels
/// may be more than the log says, since the rewards of a won level and of ads are not logged; nothing takes
/// jewels without a log entry.
std::string Contradiction(const Json& push) {
    const Json& jewelLogs = push.at("jewelLogs");
    const Json& me = push.at("me");
    if (!jewelLogs.empty() && jewelLogs.back().at("after").get<long>() > me.at("jewel").get<long>()) {
        return Format("its jewel log ends at {0}, but it holds {1}", jewelLogs.back().at("after").dump(),
                      me.at("jewel").dump());
    }
    Json lastCounts = Json::object();
    for (const Json& entry : push.at("itemLogs")) lastCounts[entry.at("itemId").dump()] = entry.at("cnt");
    for (const auto& [item, count] : lastCounts.items()) {
        Json held = 0;
        for (const Json& row : push.at("userItems")) {
            if (row.at("item_id").dump() == item) held = row.at("cnt");
        }
        if (held != count)
            return Format("its log leaves {0} of item {1}, but it holds {2}", count.dump(), item,
                          held.dump());
    }
    return {};
}

/// The state and the changes that a push tells of.
std::string NewsOf(const Json& push) {
    return Json::array({push.at("me"), push.at("userItems"), push.at("jewelLogs"), push.at("itemLogs")})
        .dump();
}

/// The level, jewels and item counts of a record's "me" and "userItems"; which items it lists.
std::pair<Holdings, std::array<bool, HeldItems.size()>> Read(const Json& me, const Json& userItems) {
    Holdings held;
    held.level = me.at("level");
    held.jewels = me.at("jewel");
    std::array<bool, HeldItems.size()> isListed{};
    for (const Json& row : userItems) {
        const Holdings item = Holdings::Of(row.at("item_id"), row.at("cnt"));
        for (std::size_t i = 0; i < held.items.size(); ++i) {
            held.items[i] += item.items[i];
            if (static_cast<int>(HeldItems[i]) == row.at("item_id")) isListed[i] = true;
        }
    }
    return {held, isListed};
}

} // namespace

ServerWatch::~ServerWatch() {
    // The game may outlive this, and its server then no longer calls here.
    if (_server && Platform::Runtime::Find<Platform::HttpClient>() == _server) {
        _server->onPush = {};
        _server->tamper = {};
    }
}

void ServerWatch::Attach() {
    _acknowledged.clear();
    _copies = 0;
    _lastStall = Platform::TheClock().Time();
    // What was on its way died with the game before.
    _inFlight = 0;
    _isRefused = false;
    _isPulled = false;
    _hasLoggedIn = false;
    // The game's wait for a push asked again lives in memory.
    _pushFailures = 0;
    _hasPushFailed = false;
    _hasConnectionReturned = false;
    _isNewAccountAnswered = false;
    _wasReachable = IsReachable();
    _server = TheStandInServer();
    if (!_server) return;
    _server->sent.Connect(*this, [this](const Platform::HttpRequest& request) {
        ++_inFlight;
        if (IsPush(request) && _pushFailures > 0) ++_tally["pushes asked again after a failure"];
        // The server carries the login out as it arrives, and no other request is on its way before it.
        if (!IsLogin(request)) return;
        const Json record = _server->Record();
        if (record.is_null() || IsNewRow(record.at("me"))) _isAccountOwn = true;
    });
    _server->Completed.Connect(*this, [this](const Platform::HttpTransfer& transfer) {
        --_inFlight;
        if (IsPush(transfer.request)) PushEnded(transfer);
    });
    _server->answered.Connect(*this, [this](const Platform::HttpTransfer& transfer) {
        if (transfer.response.status != Ok || !IsLogin(transfer.request)) return;
        const Json reply = Json::parse(transfer.response.body, nullptr, false);
        if (!reply.is_object() || !reply.contains("me") || !reply.at("me").is_object()) return;
        const Json& me = reply.at("me");
        if (IsNewRow(me) && me.value("id", 0) != 0) _isNewAccountAnswered = true;
    });
    _server->onPush = [this](const Json& push) { Heard(push); };
    _server->tamper = [this](Platform::HttpTransfer& transfer) {
        if (_server->answerDelay > 0) ++_tally["server answers held"];
        if (transfer.response.status == Unauthorized) ++_tally["server answers 401"];
        if (transfer.response.status == Unauthorized) _isRefused = true;
        if (transfer.response.status == Ok && IsLogin(transfer.request)) {
            _isRefused = false;
            _hasLoggedIn = true;
        }
        if (transfer.response.status == Ok && IsPull(transfer.request)) _isPulled = true;
        if (!IsPush(transfer.request)) return;
        if (transfer.response.status != Ok) return;
        ++_tally["pushes acknowledged"];
        std::string news = NewsOf(Json::parse(transfer.request.body));
        _copies = news == _acknowledged ? _copies + 1 : 1;
        _acknowledged = std::move(news);
        if (Platform::TheClock().Time() < _lastStall + Quiet) _copies = 0;
    };
}

void ServerWatch::PushEnded(const Platform::HttpTransfer& transfer) {
    const bool isAnswered = transfer.state == Platform::HttpState::Finished;
    const int status = isAnswered ? transfer.response.status : 0;
    if (status == Ok) _pushFailures = 0;
    // A refusal has a road of its own, and offline the push waits for the connection.
    if (status == Ok || status == Unauthorized || !IsReachable()) return;
    ++_tally["pushes failed"];
    ++_pushFailures;
    _hasPushFailed = true;
}

void ServerWatch::Check() {
    const bool isStalled = !IsReachable() || (_server && _server->answerDelay > 0);
    if (isStalled) _lastStall = Platform::TheClock().Time();
    // The connection's return starts the wait for a push asked again over.
    if (IsReachable() && !_wasReachable) {
        _pushFailures = 0;
        _hasConnectionReturned = true;
    }
    _wasReachable = IsReachable();
    if (!_fault.empty()) throw Fault(std::exchange(_fault, {}));
}

bool ServerWatch::IsStalled() const {
    return !IsReachable() || (_server && _server->answerDelay >= TimeOutFrames);
}

bool ServerWatch::FailsPushes() const {
    return _server && _server->failedPushes > 0;
}

std::optional<ServerWatch::Account> ServerWatch::ReadAccount() const {
    if (!_server) return std::nullopt;
    const Json record = _server->Record();
    if (record.is_null()) return std::nullopt;
    const Json& me = record.at("me");
    const auto [held, isListed] = Read(me, record.at("userItems"));
    return Account{held, isListed, me.at("created") == me.at("updated")};
}

void ServerWatch::Heard(const Json& push) {
    const Holdings held = Read(push.at("me"), push.at("userItems")).first;
    _pushed.push_back(held);
    _record = held;
    if (!_fault.empty()) return;
    if (const std::string contradiction = Contradiction(push); !contradiction.empty()) {
        _fault = "the server took a push that contradicts itself: " + contradiction;
        return;
    }
    // A push asked for while another is on its way carries the state of that moment. When nothing that it
    // carries has changed since, it is a copy: so it is when the connection comes back while a push waits in
    // the queue and the game asks for another, and when many pile up behind a slow answer. A third copy
    // while none of that happens means that the game has built pushes for several moments out of one.
    constexpr int MostCopies = 2;
    const bool hasLogs = !push.at("jewelLogs").empty() || !push.at("itemLogs").empty();
    if (hasLogs && _copies >= MostCopies && NewsOf(push) == _acknowledged) {
        _fault = Format("the server took the same push {0} times, with {1} jewel and {2} item log entries",
                        _copies + 1, push.at("jewelLogs").size(), push.at("itemLogs").size());
    }
}

} // namespace Tolva::Abuse
