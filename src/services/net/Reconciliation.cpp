#include "services/net/Reconciliation.h"

#include <memory>
#include <utility>

#include "data/user/UserManager.h"
#include "framework/Global.h"
#include "framework/PlayerPlace.h"
#include "framework/bus/Messages.h"
#include "services/net/Outbox.h"
#include "services/net/ServerCall.h"
#include "services/net/ServerClient.h"
#include "services/net/Session.h"

namespace Tolva::Net {
namespace {

using Platform::HttpMethod;

constexpr const char* PulledParts = "me,userItems";

/// The record has changed under every view of it: the jewel views hear it from the user manager, the
/// item bar from this.
void TellItemsChanged() {
    Global::BroadCast(eBroadcastHandlerType::WIDGET, MsgIngameItemRefresh{});
}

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
    const auto answered = [this, result = std::move(result)](eStatusCode status) {
        OnLoginAnswered(status);
        result(status);
    };
    CallServer(_client, _session, {login, HttpMethod::Post}, showLoading, {*this, answered},
               [this](const IResProtocol& reply) { OnLoginResult(std::get<LoginResponseProtocol>(reply)); });
}

void Reconciliation::Pull(OnNetResultDelegate result, bool showLoading) {
    // Set by the reply, which is applied before its caller hears of it.
    const auto pulled = std::make_shared<ePulled>(ePulled::NoAccount);
    const auto answered = [this, pulled, result = std::move(result)](eStatusCode status) {
        OnPullAnswered(status, *pulled);
        result(status);
    };
    const auto apply = [this, pulled](const IResProtocol& reply) {
        *pulled = OnSyncResult(std::get<SyncResponseProtocol>(reply));
    };
    CallServer(_client, _session, {SyncRequestProtocol{}, HttpMethod::Get, PulledParts}, showLoading,
               {*this, answered}, apply);
}

void Reconciliation::SyncRecord(OnNetResultDelegate result) {
    if (_owed != eOwed::Account && _outbox.IsPending()) {
        _outbox.Push(std::move(result));
    } else {
        Pull(std::move(result));
    }
}

void Reconciliation::FollowLoginAwayFromTitle(eStatusCode status) {
    if (status != eStatusCode::Success) return;

    if (std::exchange(_isAccountNew, false)) {
        _session.SendToTitle();
    } else if (_owed != eOwed::Nothing) {
        // In a level it is asked once the level is over: its boosters and items must not change under it.
        if (IsLevelAhead()) {
            _pullRetry.AskSoon();
        } else {
            Pull({}, false);
        }
    } else if (_outbox.IsPending()) {
        _outbox.Push({});
    }
}

void Reconciliation::OnConnectionReturned() {
    _pullRetry.StartOver();
    // The road of the returned connection logs in itself when no token is held.
    _loginRetry.Reset();
}

void Reconciliation::OnUpdate(float dt) {
    // A change made since the login is pushed with the record as it stands, as one made offline is.
    if (_owed == eOwed::Record && _outbox.IsPending()) _owed = eOwed::Nothing;
    if (_owed == eOwed::Nothing) _pullRetry.Cancel();

    if (_session.HasToken()) _loginRetry.Cancel();

    const bool isPullDue = _pullRetry.IsDue(dt);
    const bool isLoginDue = _loginRetry.IsDue(dt);
    if ((!isLoginDue && !isPullDue) || !MayAskAgain()) return;
    if (isLoginDue) {
        _loginRetry.Cancel();
        // Away from the title, as the login that the connection's return makes.
        Login({*this, [this](eStatusCode status) { FollowLoginAwayFromTitle(status); }}, false);
    } else if (isPullDue && _session.HasToken()) {
        _pullRetry.Cancel();
        Pull({}, false);
    }
}

bool Reconciliation::KnowsAccount() const {
    return _owed != eOwed::Account && Global::UserMgr().TryGetUserID().has_value();
}

bool Reconciliation::IsLevelAhead() {
    return PlayerPlace::IsInLevel() || PlayerPlace::IsLevelStarting() || PlayerPlace::IsBetweenPages();
}

bool Reconciliation::MayAskAgain() const {
    return Global::IsConnected() && !_client.IsBusy() && _outbox.IsIdle() && PlayerPlace::IsPastTitle() &&
           !IsLevelAhead();
}

void Reconciliation::OnLoginAnswered(eStatusCode status) {
    if (status == eStatusCode::Success) {
        _loginRetry.Reset();
        // This login decides afresh what is owed, and the road that follows it asks for it.
        _pullRetry.Cancel();
    } else if (status != eStatusCode::Fail_401 && status != eStatusCode::LostConnect) {
        // A refusal leads to the title, and a lost connection to a login when it returns.
        _loginRetry.Failed();
    }
}

void Reconciliation::OnPullAnswered(eStatusCode status, ePulled pulled) {
    const bool isOver = pulled == ePulled::Taken || (pulled == ePulled::NoAccount && _owed == eOwed::Nothing);
    if (status == eStatusCode::Success && isOver) {
        // Nothing is left owed, though a row without an id brought nothing.
        _pullRetry.Reset();
    } else if (status == eStatusCode::Success && pulled == ePulled::HeldOff) {
        _pullRetry.AskSoon();
    } else if (status != eStatusCode::Fail_401) {
        // After a 401 the next login decides afresh.
        _pullRetry.Failed();
    }
}

void Reconciliation::OnLoginResult(const LoginResponseProtocol& reply) {
    auto& user = Global::UserMgr();
    const bool isNewAccount = reply.IsAccountNew();
    const bool isPending = _outbox.IsPending();

    _isAccountNew = isNewAccount && !isPending;
    if (isNewAccount) {
        // Nothing on the server to take: the install knows its account from now on, and what was played
        // offline before the first login is uploaded under the new id.
        _owed = eOwed::Nothing;
        if (reply.me.id != 0) {
            user.UpdateSyncUserID(reply.me);
            user.SaveAccount();
        }
    } else if (!user.TryGetUserID() && reply.me.id != 0) {
        // Nothing is stored yet: the device knows the account only once it holds its items too.
        _owed = eOwed::Account;
    } else {
        _owed = isPending ? eOwed::Nothing : eOwed::Record;
    }
    _session.Accept(reply.token);
    user.UpdateVersionData(reply.setting);
}

Reconciliation::ePulled Reconciliation::OnSyncResult(const SyncResponseProtocol& reply) {
    // Its boosters and items must not change under a level: what is owed stays owed.
    if (IsLevelAhead()) return ePulled::HeldOff;

    auto& user = Global::UserMgr();
    const std::span<const UserItemData> items =
        reply.userItems ? std::span<const UserItemData>(*reply.userItems) : std::span<const UserItemData>();
    // A row without an id is no account to take, and its items are nobody's: neither is taken, what was
    // owed stays owed, and the pull is asked again.
    if (reply.me.id == 0) return ePulled::NoAccount;
    if (_owed == eOwed::Account) {
        _owed = eOwed::Nothing;
        _outbox.GiveWay();
        user.TakeServerAccount(reply.me, items);
        TellItemsChanged();
        return ePulled::Taken;
    }
    _owed = eOwed::Nothing;
    // Something changed here while the pull was on its way; its push follows.
    if (_outbox.IsPending()) return ePulled::Taken;
    // The row and the item rows that it lists are saved at once, and so reach the disk together in the
    // commit of this frame. Items that the server does not list keep their counts here.
    user.UpdateSyncUserData(reply.me);
    if (reply.userItems) user.UpdateSyncUserContentsData(*reply.userItems);
    TellItemsChanged();
    return ePulled::Taken;
}

} // namespace Tolva::Net
