#include "services/net/Reconciliation.h"

#include <algorithm>
#include <utility>

#include "data/user/UserManager.h"
#include "framework/Global.h"
#include "framework/PlayerPlace.h"
#include "services/net/NetManager.h"
#include "services/net/Outbox.h"
#include "services/net/ServerCall.h"
#include "services/net/Session.h"

namespace Tolva::Net {
namespace {

using Platform::HttpMethod;

constexpr const char* PulledParts = "me,userItems";

} // namespace

void Reconciliation::Login(OnNetResultDelegate result, bool showLoading) {
    const std::optional<std::string> deviceId = Global::UserMgr().TryGetDeviceID();
    if (!deviceId) {
        result(eStatusCode::LostConnect);
        return;
    }
    LoginRequestProtocol login;
    login.deviceType = Global::GetDeviceType();
    login.deviceId = *deviceId;
    login.adId = Global::UserMgr().TryGetAdsID();
    CallServer({login, HttpMethod::Post}, showLoading, std::move(result),
               [this](const IResProtocol& reply) { OnLoginResult(std::get<LoginResponseProtocol>(reply)); });
}

void Reconciliation::Pull(OnNetResultDelegate result, bool showLoading) {
    const auto answered = [this, result = std::move(result)](eStatusCode status) {
        OnPullAnswered(status);
        result(status);
    };
    CallServer({SyncRequestProtocol{}, HttpMethod::Get, PulledParts}, showLoading,
               {Global::NetMgr(), answered},
               [this](const IResProtocol& reply) { OnSyncResult(std::get<SyncResponseProtocol>(reply)); });
}

void Reconciliation::SyncRecord(OnNetResultDelegate result) {
    if (!IsAccountOwed() && _outbox.IsPending()) {
        _outbox.Push(std::move(result));
    } else {
        Pull(std::move(result));
    }
}

void Reconciliation::OnReconnectLogin(eStatusCode status) {
    if (status != eStatusCode::Success) return;

    auto& user = Global::UserMgr();
    if (user.NeedSync) {
        user.InitializeNeedSync();
        _session.SendToTitle();
    } else if (_owed != eOwed::Nothing) {
        // In a level it is asked once the level is over: its boosters and items must not change under it.
        _retryIn = 0;
        if (!PlayerPlace::IsInLevel() && !PlayerPlace::IsBetweenPages()) Pull({}, false);
    } else if (_outbox.IsPending()) {
        _outbox.Push({});
    }
}

void Reconciliation::OnConnectionReturned() {
    _retryIn = 0;
    _retryWait = FirstRetryWait;
}

void Reconciliation::OnUpdate(float dt) {
    if (_owed == eOwed::Nothing) return;
    // A change made since the login is pushed with the record as it stands, as one made offline is.
    if (_owed == eOwed::Record && _outbox.IsPending()) {
        _owed = eOwed::Nothing;
        return;
    }
    _retryIn = std::max(_retryIn - dt, 0.0F);
    if (_retryIn == 0 && MayPull()) Pull({}, false);
}

bool Reconciliation::MayPull() const {
    // Nothing waits behind it, and what it brings does not change a level as it plays.
    return Global::IsConnected() && _session.HasToken() && !Global::NetMgr().IsNetAction() &&
           !PlayerPlace::IsInLevel() && !PlayerPlace::IsBetweenPages();
}

void Reconciliation::OnPullAnswered(eStatusCode status) {
    if (_owed == eOwed::Nothing) {
        if (status == eStatusCode::Success) _retryWait = FirstRetryWait;
        return;
    }
    // After a 401 the next login decides afresh.
    if (status == eStatusCode::Fail_401) return;
    _retryIn = _retryWait;
    _retryWait = std::min(_retryWait * 2, LongestRetryWait);
}

void Reconciliation::OnLoginResult(const LoginResponseProtocol& reply) {
    auto& user = Global::UserMgr();
    const bool isNewAccount = reply.me.created == reply.me.updated;
    const bool isPending = _outbox.IsPending();

    user.NeedSync = isNewAccount && !isPending;
    if (isNewAccount) {
        // What was played offline before the first login is uploaded under the new id.
        _owed = eOwed::Nothing;
        if (isPending && reply.me.id != 0) user.UpdateSyncUserID(reply.me);
    } else if (!user.TryGetUserID() && reply.me.id != 0) {
        // Nothing is stored yet: the device knows the account only once it holds its items too.
        _owed = eOwed::Account;
    } else {
        _owed = isPending ? eOwed::Nothing : eOwed::Record;
    }
    _session.Accept(reply.token);
    user.UpdateVersionData(reply.setting);
}

void Reconciliation::OnSyncResult(const SyncResponseProtocol& reply) {
    auto& user = Global::UserMgr();
    const std::span<const UserItemData> items =
        reply.userItems ? std::span<const UserItemData>(*reply.userItems) : std::span<const UserItemData>();
    if (IsAccountOwed()) {
        // A row without an id is no account to take; the pull is asked again.
        if (reply.me.id == 0) return;
        _owed = eOwed::Nothing;
        _outbox.GiveWay();
        user.TakeServerAccount(reply.me, items);
        return;
    }
    _owed = eOwed::Nothing;
    // Something changed here while the pull was on its way; its push follows.
    if (_outbox.IsPending()) return;
    // Both are saved at once, and so reach the disk in the commit of this frame.
    user.UpdateSyncUserData(reply.me);
    if (reply.userItems) user.UpdateSyncUserContentsData(*reply.userItems);
}

} // namespace Tolva::Net
