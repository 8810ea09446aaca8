/*
 * Plays the game server inside the process, for a single player whose record is kept in local
 * storage. `Send` queues a transfer; `Poll` lets it arrive, computes the answer, holds it for
 * `answerDelay` frames and then ends it. A client logs in first, for the token that reading or
 * pushing the record requires. Counters and hooks let a caller force refusals, failures and
 * altered answers along the way.
 */
#include "platform/standin/StandInServer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace Tolva::Platform {
namespace {

constexpr const char* RecordKey = "record";
constexpr int UserId = 1;
constexpr int StartingLevel = 1;
constexpr int StartingJewels = 800;

enum Status { Ok = 200, BadRequest = 400, Unauthorized = 401, NotFound = 404, ServerError = 500 };

HttpResponse Reply(Status status, const Json& body = Json::object()) {
    return {status, {{"content-type", {"application/json"}}}, WriteJson(body)};
}

Json NewRecord(int userId) {
    const std::string now = FormatUtc(TheClock().UtcNow());
    const Json me = {{"id", userId},   {"level", StartingLevel}, {"jewel", StartingJewels},
                     {"sum_price", 0}, {"created", now},         {"updated", now}};
    return {{"me", me}, {"userItems", Json::array()}};
}

/// Equal stamps mean "never pushed" to the game, so an update is stamped later than the last whatever
/// the clock says.
std::string StampAfter(const std::string& previous) {
    // With a previous stamp of 12:00:05 and a clock at 12:00:03 the result is 12:00:06; with the
    // clock at 12:00:09 it is 12:00:09. An unreadable stamp counts as the epoch, so the clock
    // decides.
    const UtcTime earliest = ParseUtc(previous).value_or(UtcTime()) + std::chrono::seconds(1);
    return FormatUtc(std::max(TheClock().UtcNow(), earliest));
}

} // namespace

std::shared_ptr<const HttpTransfer> StandInServer::Send(HttpRequest request) {
    auto transfer = std::make_shared<HttpTransfer>();
    transfer->request = std::move(request);
    _waiting.push_back({transfer});
    sent.Emit(transfer->request);
    return transfer;
}

void StandInServer::Poll() {
    // Those ended in this poll are told of after it, in the order sent.
    std::vector<std::shared_ptr<HttpTransfer>> ended;
    // `Completed` waits until this walk is over because its listeners may call `Send`, which adds
    // to `_waiting`. An empty `answerFrame` marks a transfer that has not arrived yet.
    std::erase_if(_waiting, [&](Waiting& waiting) {
        if (!waiting.answerFrame && !Arrive(waiting)) {
            ended.push_back(waiting.transfer);
            return true;
        }
        if (TheClock().FrameCount() < *waiting.answerFrame) return false;
        // The connection is checked again at the end: if it dropped during the delay the transfer
        // fails, though the server has already acted on the request.
        End(*waiting.transfer,
            TheDevice().reachability == Reachability::NotReachable ? HttpState::Error : waiting.ending);
        ended.push_back(waiting.transfer);
        return true;
    });
    for (const auto& transfer : ended) Completed.Emit(*transfer);
}

// Returns true if the answer is held for a later frame, false if the transfer has ended. The
// request takes effect here, so a push that then times out is still stored. A timeout worth 50
// fixed steps cuts a delay of 60 to 50 and ends as `TimedOut`, while a delay of 50 still finishes.
// A timeout of 0 sets no limit.
bool StandInServer::Arrive(Waiting& waiting) {
    HttpTransfer& transfer = *waiting.transfer;
    if (TheDevice().reachability == Reachability::NotReachable) {
        transfer.state = HttpState::Error;
        return false;
    }
    transfer.response = Answer(transfer.request);
    int delay = std::max(answerDelay, 0);
    const auto timeout = static_cast<int>(std::ceil(transfer.request.timeout / Clock::FixedStep));
    if (transfer.request.timeout > 0 && delay > timeout) {
        delay = timeout;
        waiting.ending = HttpState::TimedOut;
    }
    if (delay == 0) {
        End(transfer, waiting.ending);
        return false;
    }
    waiting.answerFrame = TheClock().FrameCount() + delay;
    return true;
}

void StandInServer::End(HttpTransfer& transfer, HttpState state) {
    transfer.state = state;
    // The answer was lost on its way.
    if (state != HttpState::Finished) transfer.response = {};
    if (state != HttpState::Finished) return;
    // Runs before the signal so that listeners see the altered answer.
    if (tamper) tamper(transfer);
    answered.Emit(transfer);
}

// The order of the checks decides the status: an unknown path gives 404 even without a token, and
// an unauthorized push does not use up `failedPushes`. Malformed JSON and missing fields both
// throw `Json::exception` and end as 400.
HttpResponse StandInServer::Answer(const HttpRequest& request) {
    const std::string_view path = request.Target().substr(0, request.Target().find('?'));
    const bool isPost = request.method == HttpMethod::Post;
    try {
        if (path == "/users/login" && isPost) {
            if (refusedLogins > 0) {
                --refusedLogins;
                return Reply(Unauthorized);
            }
            return Login(Json::parse(request.body));
        }
        if (path != "/sync") return Reply(NotFound);
        if (!IsAuthorized(request)) return Reply(Unauthorized);
        if (!isPost) return Reply(Ok, Record());
        if (failedPushes > 0) {
            --failedPushes;
            return Reply(ServerError);
        }
        return Push(Json::parse(request.body));
    } catch (const Json::exception&) {
        return Reply(BadRequest);
    }
}

HttpResponse StandInServer::Login(const Json& request) {
    if (!_storage.HasKey(RecordKey)) {
        // A player who already has an id has progress that this server has lost or never saw. A row with
        // id 0, which the game ignores, leaves that progress alone until the next push brings it here.
        const bool isNewPlayer = request.at("userId") == 0;
        if (!Keep(NewRecord(isNewPlayer ? UserId : 0))) return Reply(ServerError);
    }
    // Replaces the earlier token, so after a login in a later frame requests with the old one get
    // 401.
    _token = "stand-in-" + std::to_string(TheClock().FrameCount());
    const Json setting = {{"min_version", ""}, {"max_version", ""}, {"link", ""}, {"age_on", 0}};
    return Reply(Ok, {{"me", Record().at("me")}, {"token", _token}, {"setting", setting}});
}

HttpResponse StandInServer::Push(const Json& request) {
    // Works on a copy: if a field is missing, `at` throws before `Keep` and the stored record is
    // unchanged. Setting the id also turns a row with id 0 into the player's own.
    Json record = Record();
    Json& me = record.at("me");
    me["id"] = UserId;
    me["level"] = request.at("me").at("level");
    me["jewel"] = request.at("me").at("jewel");
    me["updated"] = StampAfter(me.at("updated"));
    record["userItems"] = request.at("userItems");
    for (Json& row : record["userItems"]) row["user_id"] = UserId;
    if (!Keep(record)) return Reply(ServerError);
    if (onPush) onPush(request);
    return Reply(Ok, {{"res", "ok"}});
}

bool StandInServer::IsAuthorized(const HttpRequest& request) const {
    const std::pair<std::string, std::string> expected{"Authorization", "Bearer " + _token};
    // Before the first login nothing is authorized, not even a bare "Bearer ". Name and value must
    // match exactly, including case.
    return !_token.empty() && std::ranges::find(request.headers, expected) != request.headers.end();
}

// Counts requests that have arrived and await their answer, not those sent since the last poll.
bool StandInServer::IsHolding(const std::function<bool(const HttpRequest&)>& which) const {
    return std::ranges::any_of(_waiting, [&](const Waiting& waiting) {
        return waiting.answerFrame && which(waiting.transfer->request);
    });
}

Json StandInServer::Record() const {
    if (!_storage.HasKey(RecordKey)) return {};
    return Json::parse(_storage.GetString(RecordKey));
}

// False means that the commit failed, which callers report as a 500.
bool StandInServer::Keep(const Json& record) {
    _storage.SetString(RecordKey, WriteJson(record));
    _storage.Save();
    return _storage.Commit();
}

} // namespace Tolva::Platform
