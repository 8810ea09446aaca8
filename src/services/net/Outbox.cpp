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
    if (_built) std::exchange(_built, nullptr)(std::exchange(_builtResults, {}));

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

void Outbox::OnPushEnded(eStatusCode status) {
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
}

void Outbox::GiveWay() {
    ++_era;
    _retry.Cancel();
    Global::UserMgr().InitializeNeedSyncPost();
    _isPushDue = false;
    _built = nullptr;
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
    SyncPostRequestProtocol push;
    push.me = user.MakeUserData();
    // The account that the push names is the one that it is sent under: the id on disk now.
    push.userId = push.me.id;
    push.userItems.assign(user.Items().begin(), user.Items().end());
    push.jewelLogs = user.JewelLogDatas;
    push.itemLogs = user.ItemLogDatas;
    // A push built before and not yet sent showed an older state, which this one carries too.
    MoveAll(_dueResults, _builtResults);
    const auto apply = [this, number = _pushCount, built = _builtCount,
                        sent = user.LogsEnd()](const IResProtocol&) { OnAnswered(number, built, sent); };
    const auto mayStart = [this, era = _era, id = push.me.id] { return MayStart(era, id); };
    _built = [this, push = std::move(push), apply, mayStart](std::vector<OnNetResultDelegate> results) {
        // Each caller's callback keeps its own owner, and one whose owner is gone is skipped.
        const OnNetResultDelegate result{*this, [this, results = std::move(results)](eStatusCode status) {
                                             OnPushEnded(status);
                                             for (const OnNetResultDelegate& each : results) each(status);
                                         }};
        ++_onTheirWay;
        CallServer(_client, _session, {push, Platform::HttpMethod::Post}, false, result, apply, mayStart);
    };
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

} // namespace Tolva::Net
