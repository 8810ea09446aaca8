#include "services/net/Outbox.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "data/user/UserManager.h"
#include "framework/Global.h"
#include "platform/core/Runtime.h"
#include "platform/storage/Preferences.h"
#include "services/net/ServerCall.h"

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

void Outbox::OnUpdate() {
    for (const OnNetResultDelegate& each : std::exchange(_notSent, {})) each(eStatusCode::LostConnect);
    if (_built) std::exchange(_built, nullptr)(std::exchange(_builtResults, {}));
}

void Outbox::GiveWay() {
    ++_era;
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
    const auto& user = Global::UserMgr();
    SyncPostRequestProtocol push;
    push.me = user.MakeUserData();
    push.userItems.assign(user.Items().begin(), user.Items().end());
    push.jewelLogs = user.JewelLogDatas;
    push.itemLogs = user.ItemLogDatas;
    // A push built before and not yet sent showed an older state, which this one carries too.
    MoveAll(_dueResults, _builtResults);
    const auto apply = [this, number = _pushCount, sent = user.LogsEnd()](const IResProtocol&) {
        OnAnswered(number, sent);
    };
    const auto mayStart = [this, era = _era] { return era == _era && _mayPush(); };
    _built = [this, push = std::move(push), apply, mayStart](std::vector<OnNetResultDelegate> results) {
        // Each caller's callback keeps its own owner, and one whose owner is gone is skipped.
        OnNetResultDelegate result = results.size() == 1 ? std::move(results.front()) : nullptr;
        if (results.size() > 1) {
            result = {*this, [results = std::move(results)](eStatusCode status) {
                          for (const OnNetResultDelegate& each : results) each(status);
                      }};
        }
        CallServer(_client, _session, {push, Platform::HttpMethod::Post}, false, std::move(result), apply,
                   mayStart);
    };
}

void Outbox::OnAnswered(int pushNumber, Manager::LogMarks sent) const {
    auto& user = Global::UserMgr();
    if (pushNumber == _pushCount) user.InitializeNeedSyncPost();
    user.RemoveSentLogs(sent);
}

} // namespace Tolva::Net
