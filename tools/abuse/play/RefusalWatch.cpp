#include "abuse/play/RefusalWatch.h"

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

using Platform::Format;

constexpr int Ok = 200;
constexpr int Unauthorized = 401;
constexpr std::string_view Bearer = "Bearer ";
/// Seconds of game time in which nothing keeps the notice of a refusal from opening, after which it is
/// overdue. The game looks for its chance every frame; a title that rests with nothing to press is told
/// first.
constexpr double NoticePatience = 20;
/// Seconds of game time in which the title may rest with nothing to press.
constexpr double TitlePatience = 15;

/// The token that the request carried; empty when none.
std::string TokenOf(const Platform::HttpRequest& request) {
    for (const auto& [name, value] : request.headers) {
        if (name == "Authorization" && value.starts_with(Bearer)) return value.substr(Bearer.size());
    }
    return {};
}

/// Whether a login's answer tells of a player whom the server has just made.
bool IsNewPlayer(const Platform::HttpResponse& response) {
    const auto me = RowOf(response);
    return me && IsNewRow(*me);
}

} // namespace

void RefusalWatch::Attach() {
    _refusals.clear();
    _refused.clear();
    _lastNoticed.reset();
    _isNoticeUp = false;
    _hasLoginEndedOne = false;
    _isTitlePullAwaited = false;
    _stuckSince.reset();
    _lastTime = Platform::TheClock().Time();
    _server = TheStandInServer();
    if (!_server) return;
    _server->sent.Connect(*this, [this](const Platform::HttpRequest& request) { Sent(request); });
    _server->answered.Connect(*this, [this](const Platform::HttpTransfer& transfer) { Answered(transfer); });
}

void RefusalWatch::Sent(const Platform::HttpRequest& request) {
    const std::string token = TokenOf(request);
    if (!token.empty() && _refused.contains(token) && _fault.empty()) {
        _fault = Format("a request to {0} carried the token {1} after a 401 had refused it", request.Target(),
                        token);
    }
    // The title pulls right after its login, unless it pushes what waits; any other pull is asked again.
    if (IsLogin(request)) {
        _isTitlePullAwaited = IsTitleCurrent();
        return;
    }
    if (IsPull(request) && !_isTitlePullAwaited) ++_tally["pulls asked again"];
    _isTitlePullAwaited = false;
}

void RefusalWatch::Answered(const Platform::HttpTransfer& transfer) {
    const Platform::HttpRequest& request = transfer.request;
    const int status = transfer.response.status;
    if (status == Ok && IsLogin(request)) {
        // The refusals that await their notice need none now, and none may open for them.
        for (Refusal& refusal : _refusals) {
            refusal.isEnded = true;
            if (!refusal.isNoticed && !refusal.isOptional) _hasLoginEndedOne = true;
        }
        // A login when the network returns that meets the player for the first time, on either side, may
        // send the player to the title with the same notice, for the title's pull. That login may come
        // while the title is still current, on its way to the lobby, so the title's own is let be too.
        const bool isFirstMeeting = IsNewPlayer(transfer.response) || !_knowsAccount;
        if (isFirstMeeting) {
            _refusals.push_back(
                {.what = "a login that met the player for the first time", .isOptional = true});
        }
        return;
    }
    if (status != Unauthorized) return;

    const std::string token = TokenOf(request);
    Refusal refusal;
    if (IsLogin(request)) {
        ++_tally["logins refused"];
        refusal.what = "a login";
    } else if (!token.empty()) {
        // Those that were on their way with it belong to the first refusal.
        if (!_refused.insert(token).second) return;
        refusal.what = "the token " + token;
    } else {
        // Without a token the request could not have been granted: its notice may come, or not.
        refusal.what = Format("a request to {0} without a token", request.Target());
        refusal.isOptional = true;
    }
    // The notice on screen answers for it: its OK leads to the title.
    refusal.isNoticed = _isNoticeUp;
    _hasLoginEndedOne = false;
    _refusals.push_back(std::move(refusal));
}

void RefusalWatch::AfterFrame(const Sight& sight) {
    const double elapsed = std::max(sight.time - _lastTime, 0.0);
    _lastTime = sight.time;

    // Another dialog has taken the notice's place before its answer: the notice may come again.
    if (sight.isNoticeClosed && sight.isDialogUp && _lastNoticed) _refusals[*_lastNoticed].hasNotice = false;
    // A login that succeeded in this frame has ended what it found: the game reads an answer that is in
    // before it decides on a notice, so none may open for those in the frame of that answer either.
    if (std::erase_if(_refusals, [](const Refusal& refusal) { return refusal.isEnded; }) > 0)
        _lastNoticed.reset();
    if (sight.isNoticeOpened) NoticeOpened(sight);
    if (sight.isNoticeOpened || sight.isNoticeClosed) _isNoticeUp = sight.isNoticeOpened;

    for (Refusal& refusal : _refusals) {
        if (refusal.isNoticed || !sight.canNoticeOpen) continue;
        refusal.freeSeconds += elapsed;
        if (refusal.freeSeconds > NoticePatience && refusal.isOptional) {
            // Its chance has passed: the game has chosen to show no notice for it.
            refusal.isNoticed = true;
            refusal.hasNotice = true;
        } else if (refusal.freeSeconds > NoticePatience && _fault.empty()) {
            _fault = Format("the refusal of {0} has had no notice in {1} s outside a level", refusal.what,
                            NoticePatience);
        }
    }

    if (!sight.isTitleStuck) {
        _stuckSince.reset();
    } else if (!_stuckSince) {
        _stuckSince = sight.time;
    } else if (sight.time > *_stuckSince + TitlePatience && _fault.empty()) {
        _fault =
            Format("the title has rested {0} s with nothing to press and nothing in flight", TitlePatience);
    }
    if (!_fault.empty()) throw Fault(std::exchange(_fault, {}));
}

void RefusalWatch::NoticeOpened(const Sight& sight) {
    ++_tally["notices of a refused session"];
    // The player keeps what was paid for the level, and sees its results through.
    if (sight.isInLevel)
        throw Fault("the notice of a refused session has opened in a level that is not over");
    if (!sight.grantPopup.empty()) {
        throw Fault(
            Format("the notice of a refused session has opened over {0}, whose button grants what "
                   "was earned or paid",
                   sight.grantPopup));
    }
    const auto owed =
        std::ranges::find_if(_refusals, [](const Refusal& refusal) { return !refusal.hasNotice; });
    if (owed == _refusals.end() && _hasLoginEndedOne) {
        throw Fault(
            "a notice of a refused session has opened after a login that succeeded had ended the "
            "refusal");
    }
    if (owed == _refusals.end()) {
        throw Fault(
            "a second notice of a refused session has opened, though every refusal since the last "
            "successful login has had one");
    }
    owed->hasNotice = true;
    _lastNoticed = static_cast<std::size_t>(owed - _refusals.begin());
    for (Refusal& refusal : _refusals) refusal.isNoticed = true;
}

} // namespace Tolva::Abuse
