#include "abuse/play/LoginWatch.h"

#include <algorithm>
#include <utility>

#include "abuse/Fault.h"
#include "abuse/play/Traffic.h"
#include "platform/core/Format.h"
#include "platform/core/Runtime.h"
#include "platform/standin/StandInServer.h"

namespace Tolva::Abuse {
namespace {

constexpr int Ok = 200;
constexpr int Unauthorized = 401;

} // namespace

void LoginWatch::Attach() {
    _failures = 0;
    _dueAt.reset();
    _failedAt.reset();
    _freeSince = 0;
    _lastTime = Platform::TheClock().Time();
    _wasReachable = IsReachable();
    _server = TheStandInServer();
    if (!_server) return;
    _server->sent.Connect(*this, [this](const Platform::HttpRequest& request) { Sent(request); });
    _server->Completed.Connect(*this, [this](const Platform::HttpTransfer& transfer) { Ended(transfer); });
}

void LoginWatch::NetworkReturned() {
    _failures = 0;
    _dueAt.reset();
}

void LoginWatch::Sent(const Platform::HttpRequest& request) {
    if (!IsLogin(request)) return;
    // The login of a network that has just returned goes at once, and so does the title's. One that leaves
    // as the failed one ends was waiting behind it: the title's, asked while the other was on its way.
    const bool isOwnRoad = (IsReachable() && !_wasReachable) || IsTitleCurrent() ||
                           (_failedAt && _lastTime < *_failedAt + Slack);
    if (_dueAt && !isOwnRoad && _lastTime < *_dueAt - Slack && _fault.empty()) {
        _fault = Platform::Format(
            "a login that failed has been asked again {0} s before its wait of {1} s "
            "was over",
            *_dueAt - _lastTime, BackOffAfter(_failures));
    }
    if (_dueAt) ++_tally["logins asked again"];
    _dueAt.reset();
}

void LoginWatch::Ended(const Platform::HttpTransfer& transfer) {
    if (!IsLogin(transfer.request)) return;
    const bool isAnswered = transfer.state == Platform::HttpState::Finished;
    const int status = isAnswered ? transfer.response.status : 0;
    // A refusal leads to the title, whose login starts afresh; the wait stays as long as it has grown.
    if (status == Unauthorized) _dueAt.reset();
    if (status == Unauthorized) return;
    if (status == Ok) {
        _failures = 0;
        _dueAt.reset();
        return;
    }
    // Offline, the game logs in again once the network returns.
    if (Platform::TheDevice().reachability == Platform::Reachability::NotReachable) return;
    ++_failures;
    const double wait = BackOffAfter(_failures);
    // It ended in this frame, which the last sight came just before.
    _failedAt = _lastTime;
    _dueAt = _lastTime + wait;
    _freeSince = 0;
}

void LoginWatch::AfterFrame(const Sight& sight) {
    const double elapsed = std::max(sight.time - _lastTime, 0.0);
    _lastTime = sight.time;
    _wasReachable = IsReachable();
    if (!_fault.empty()) throw Fault(std::exchange(_fault, {}));
    if (!_dueAt || sight.time < *_dueAt || !sight.isFree) return;
    _freeSince += elapsed;
    if (_freeSince <= Patience) return;
    throw Fault(Platform::Format(
        "a login that failed has not been asked again {0} s after its wait of {1} s was over, though nothing "
        "kept it back",
        Patience, BackOffAfter(_failures)));
}

} // namespace Tolva::Abuse
