#include "abuse/play/PullWatch.h"

#include <nlohmann/json.hpp>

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

/// Whether a login's answer tells of an account that the server has taken a push for: the device then owes
/// itself the server's record, or the server its own.
bool IsKnownAccount(const Platform::HttpResponse& response) {
    const auto me = RowOf(response);
    return me && !IsNewRow(*me);
}

} // namespace

void PullWatch::Attach() {
    _failures = 0;
    _dueAt.reset();
    _failedAt.reset();
    _isRecordOwed = false;
    _isAnswered = false;
    _freeSince = 0;
    _lastTime = Platform::TheClock().Time();
    _wasReachable = IsReachable();
    _server = TheStandInServer();
    if (!_server) return;
    _server->sent.Connect(*this, [this](const Platform::HttpRequest& request) { Sent(request); });
    _server->Completed.Connect(*this, [this](const Platform::HttpTransfer& transfer) { Ended(transfer); });
}

void PullWatch::NetworkReturned() {
    _failures = 0;
    if (_dueAt) _dueAt = std::min(*_dueAt, _lastTime);
}

void PullWatch::Owe(std::string what, double at, double wait) {
    _owedBy = std::move(what);
    _dueAt = at + wait;
    _wait = wait;
    _freeSince = 0;
}

void PullWatch::Sent(const Platform::HttpRequest& request) {
    // A push carries the local record, which the server then holds: nothing is owed any longer.
    if (IsPush(request)) {
        _dueAt.reset();
        _isRecordOwed = false;
    }
    if (!IsPull(request)) return;
    // The pull of a network that has just returned goes at once, and so does the title's. One that leaves
    // as the failed one ends was waiting behind it.
    const bool isOwnRoad = (IsReachable() && !_wasReachable) || IsTitleCurrent() ||
                           (_failedAt && _lastTime < *_failedAt + Slack);
    if (_dueAt && !isOwnRoad && _lastTime < *_dueAt - Slack && _fault.empty()) {
        _fault = Platform::Format(
            "a pull that failed has been asked again {0} s before its wait of {1} s was "
            "over",
            *_dueAt - _lastTime, _wait);
    }
    if (_dueAt && !isOwnRoad) ++_tally["owed pulls asked again"];
    _dueAt.reset();
}

void PullWatch::Ended(const Platform::HttpTransfer& transfer) {
    const bool isAnswered = transfer.state == Platform::HttpState::Finished;
    const int status = isAnswered ? transfer.response.status : 0;
    // The road to the title follows a refusal, and the login there decides afresh.
    if (status == Unauthorized) {
        _dueAt.reset();
        return;
    }
    if (IsLogin(transfer.request)) {
        if (status != Ok) return;
        // An account that the server has just made has nothing to give; the road of its login pushes what
        // the device holds, or leads to the title's pull.
        _dueAt.reset();
        _isRecordOwed = IsKnownAccount(transfer.response);
        // It ended in this frame, which the last sight came just before.
        if (_isRecordOwed) Owe("a login", _lastTime, 0);
        return;
    }
    if (!IsPull(transfer.request)) return;
    if (status == Ok) {
        _isAnswered = true;
        return;
    }
    // The wait grows with every failure, though only what is owed is asked again.
    ++_failures;
    _failedAt = _lastTime;
    if (_isRecordOwed) Owe("a pull that failed", _lastTime, BackOffAfter(_failures));
}

void PullWatch::AfterFrame(const Sight& sight) {
    const double elapsed = std::max(sight.time - _lastTime, 0.0);
    _lastTime = sight.time;
    _wasReachable = IsReachable();
    if (!_fault.empty()) throw Fault(std::exchange(_fault, {}));
    if (std::exchange(_isAnswered, false)) {
        if (sight.isLevelAhead && !sight.isAgreed) {
            // Not taken under a level: asked again as soon as it is over.
            Owe("a pull answered while a level ran", sight.time, 0);
        } else {
            _failures = 0;
            _dueAt.reset();
            _isRecordOwed = false;
        }
    }
    if (!_dueAt || sight.time < *_dueAt || !sight.isFree) return;
    _freeSince += elapsed;
    if (_freeSince <= Patience) return;
    throw Fault(Platform::Format(
        "what {0} left owed has not been asked again {1} s after its wait of {2} s was over, though nothing "
        "kept it back",
        _owedBy, Patience, _wait));
}

} // namespace Tolva::Abuse
