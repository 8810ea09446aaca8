#include "services/net/Outbox.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "data/user/UserManager.h"
#include "framework/Global.h"
#include "framework/PlayerPlace.h"
#include "platform/core/Runtime.h"
#include "platform/storage/Preferences.h"
#include "services/net/ServerCall.h"
#include "services/net/Session.h"

namespace Tolva::Net {
namespace {

Platform::Preferences& Preferences() {
    return Platform::Runtime::Get<Platform::Preferences>();
}

void MoveAll(std::vector<OnNetResultDelegate>& from, std::vector<OnNetResultDelegate>& to) {
    std::ranges::move(from, std::back_inserter(to));
    from.clear();
}

} // namespace

struct Outbox::BuiltPush {
    SyncPostRequestProtocol body;
    int era = 0;            ///< `_era` as it was built.
    int pushNumber = 0;     ///< `_pushCount` as it was built.
    int builtNumber = 0;    ///< Its number among the pushes built.
    Manager::LogMarks sent; ///< Where the logs ended as it was built.
};

Outbox::Outbox(ServerClient& client, Session& session, std::function<bool()> mayPush)
    : _client(client), _session(session), _mayPush(std::move(mayPush)) {}

Outbox::~Outbox() = default;

void Outbox::Attach() {
    Preferences().committed.Connect(*this, [this](bool isOnDisk) { OnCommitted(isOnDisk); });
}

void Outbox::Detach() {
    Preferences().committed.Disconnect(*this);
}

void Outbox::Push(OnNetResultDelegate result) {
    Global::UserMgr().MarkNeedSyncPost();
    ++_pushCount;
    _isPushDue = true;
    _dueResults.push_back(std::move(result));
    // The commit decides when it leaves, even when nothing has changed since the last one.
    Preferences().Save();
}

bool Outbox::IsPending() const {
    return Global::UserMgr().NeedSyncPost();
}

void Outbox::OnUpdate(float dt) {
    for (const OnNetResultDelegate& each : std::exchange(_notSent, {})) each(eStatusCode::LostConnect);
    if (_built) Start(std::move(*std::exchange(_built, nullptr)), std::exchange(_builtResults, {}));

    if (!_retry.IsDue(dt)) return;
    // A push on its way, or one that waits for a commit, tells the state of now: its own end decides.
    if (!IsPending() || _isPushDue || _onTheirWay > 0) {
        _retry.Cancel();
        return;
    }
    // Otherwise it waits, due, until it may leave: the token that a refusal took comes back with the next
    // login, which pushes itself, and an owed account leaves nothing to push until it is taken.
    if (!Global::IsConnected() || !_session.HasToken() || !_mayPush() || !PlayerPlace::IsPastTitle()) return;
    _retry.Cancel();
    Push({});
}

void Outbox::OnConnectionReturned() {
    _retry.StartOver();
}

void Outbox::GiveWay() {
    ++_era;
    _retry.Cancel();
    Global::UserMgr().InitializeNeedSyncPost();
    _isPushDue = false;
    _built.reset();
    MoveAll(_builtResults, _notSent);
    MoveAll(_dueResults, _notSent);
}

void Outbox::OnCommitted(bool isOnDisk) {
    _isDiskFailing = !isOnDisk;
    if (!_isPushDue) return;
    if (!isOnDisk) {
        // Nobody waits for a disk that may stay full. The push itself waits for the next commit that works.
        MoveAll(_dueResults, _notSent);
        return;
    }
    auto& user = Global::UserMgr();
    // What has been set since the account was last written is not on disk yet: the next commit takes it.
    if (user.HasUnsavedAccount()) {
        user.SaveAccount();
        return;
    }
    Build();
}

void Outbox::Build() {
    _isPushDue = false;
    ++_builtCount;
    const auto& user = Global::UserMgr();
    auto push = std::make_unique<BuiltPush>();
    SyncPostRequestProtocol& body = push->body;
    body.me = user.MakeUserData();
    // The account that the push names is the one that it is sent under: the id on disk now.
    body.userId = body.me.id;
    body.userItems.assign(user.Items().begin(), user.Items().end());
    body.jewelLogs = user.JewelLogDatas;
    body.itemLogs = user.ItemLogDatas;
    push->era = _era;
    push->pushNumber = _pushCount;
    push->builtNumber = _builtCount;
    push->sent = user.LogsEnd();
    _built = std::move(push);
    // A push built before and not yet started showed an older state, which this one carries too.
    MoveAll(_dueResults, _builtResults);
}

void Outbox::Start(BuiltPush push, std::vector<OnNetResultDelegate> results) {
    const auto mayStart = [this, era = push.era, id = push.body.me.id] { return MayStart(era, id); };
    const auto answer = [this, number = push.pushNumber, built = push.builtNumber,
                         sent = push.sent](const IResProtocol&) { OnAnswered(number, built, sent); };
    // The push's own owner, so that its end is always heard; each caller's callback keeps its own owner,
    // and one whose owner is gone is skipped.
    const OnNetResultDelegate ended{
        *this, [this, results = std::move(results)](eStatusCode status) { OnPushEnded(status, results); }};
    ++_onTheirWay;
    CallServer(_client, _session, {std::move(push.body), Platform::HttpMethod::Post}, false, ended, answer,
               mayStart);
}

bool Outbox::MayStart(int era, std::uint32_t id) {
    if (era != _era || !_mayPush()) return false;
    if (id != 0 && Global::UserMgr().TryGetUserID() == id) return true;
    // Built before the install's id reached the disk, or under another: the next commit that succeeds
    // builds it afresh, from a disk that holds the id of now.
    _isPushDue = true;
    Preferences().Save();
    return false;
}

void Outbox::OnAnswered(int pushNumber, int built, Manager::LogMarks sent) {
    auto& user = Global::UserMgr();
    if (pushNumber == _pushCount) user.InitializeNeedSyncPost();
    user.RemoveSentLogs(sent);
    _newestHeld = std::max(_newestHeld, built);
}

void Outbox::OnPushEnded(eStatusCode status, const std::vector<OnNetResultDelegate>& results) {
    --_onTheirWay;
    if (status == eStatusCode::Success) {
        _retry.Reset();
    } else if (status == eStatusCode::Fail_401) {
        // The refusal has its own road: the login that ends it pushes what waits.
        _retry.Cancel();
    } else if (status != eStatusCode::LostConnect && Global::IsConnected()) {
        // No answer, a time-out, a broken transfer, an unsound 200 or any other status. Nothing was sent
        // for `LostConnect`, and a connection that is gone pushes when it returns.
        _retry.Failed();
    }
    for (const OnNetResultDelegate& each : results) each(status);
}

} // namespace Tolva::Net
