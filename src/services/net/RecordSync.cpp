#include "services/net/RecordSync.h"

#include <utility>

#include "data/user/UserManager.h"
#include "framework/Global.h"
#include "framework/page/PageManager.h"
#include "framework/util/TolvaUtils.h"
#include "framework/widget/WidgetManager.h"
#include "services/net/NetManager.h"
#include "ui/PlayerPlace.h"

namespace Tolva::Net {
namespace {

using Platform::HttpMethod;

constexpr const char* PulledParts = "me,userItems";

/// Decides what the server's answer means. `apply` runs before `result`, and only for a 200 whose reply is
/// sound throughout.
template <class Reply>
void OnResponse(eStatusCode status, const std::optional<IResProtocol>& reply,
                const std::function<void(const Reply&)>& apply, const OnNetResultDelegate& result) {
    if (status == eStatusCode::Fail_401) {
        Global::NetMgr().Sync.ReturnToTitle();
    } else if (status != eStatusCode::Success) {
        result(status);
    } else if (!reply) {
        result(eStatusCode::TimeOut);
    } else {
        apply(std::get<Reply>(*reply));
        result(status);
    }
}

template <class Reply>
void Request(NetRequester request, bool showLoading, OnNetResultDelegate result,
             std::function<void(const Reply&)> apply) {
    const auto onResponse = [apply = std::move(apply)](eStatusCode status, const Platform::HttpHeaders&,
                                                       const std::optional<IResProtocol>& reply,
                                                       const OnNetResultDelegate& report) {
        OnResponse(status, reply, apply, report);
    };
    Global::NetMgr().Request(std::move(request), onResponse, std::move(result), showLoading);
}

} // namespace

void RecordSync::ReturnToTitle() {
    _isTitleDue = true;
    OnUpdate();
}

void RecordSync::OnUpdate() {
    // Leaving a level for the title would take the life spent on it, the moves bought and the boosters
    // placed.
    if (!_isTitleDue || PlayerPlace::IsInLevel() || PlayerPlace::IsBetweenPages()) return;
    _isTitleDue = false;
    const auto onClosed = [](bool /*choice*/) {
        Global::PageMgr().Transition(TolvaUtils::PAGE_TITLE_DEFAULT);
    };
    Global::WidgetMgr().ShowSystemPopup(eSystemPopupType::OK, "string_notice", "string_auth_dec",
                                        "string_btn_ok", {Global::Instance(), onClosed});
}

void RecordSync::Login(OnNetResultDelegate result, bool showLoading) {
    const std::optional<std::string> deviceId = Global::UserMgr().TryGetDeviceID();
    if (!deviceId) {
        result(eStatusCode::LostConnect);
        return;
    }
    LoginRequestProtocol login;
    login.deviceType = Global::GetDeviceType();
    login.deviceId = *deviceId;
    login.adId = Global::UserMgr().TryGetAdsID();
    Request<LoginResponseProtocol>({login, HttpMethod::Post}, showLoading, std::move(result), OnLoginResult);
}

void RecordSync::Pull(OnNetResultDelegate result, bool showLoading) {
    Request<SyncResponseProtocol>({SyncRequestProtocol{}, HttpMethod::Get, PulledParts}, showLoading,
                                  std::move(result), OnSyncResult);
}

void RecordSync::Push(OnNetResultDelegate result) {
    Global::UserMgr().MarkNeedSyncPost();
    const int number = ++_pushCount;
    if (_isHolding) {
        _heldPushes.push_back(std::move(result));
        return;
    }
    Send(number, {std::move(result)});
}

void RecordSync::ReleasePushes() {
    _isHolding = false;
    // Nothing was asked for after the held pushes, so their push is the newest.
    if (!_heldPushes.empty()) Send(_pushCount, std::exchange(_heldPushes, {}));
}

void RecordSync::Send(int number, std::vector<OnNetResultDelegate> results) {
    const auto& user = Global::UserMgr();
    SyncPostRequestProtocol push;
    push.me = user.MakeUserData();
    push.userItems.assign(user.Items().begin(), user.Items().end());
    push.jewelLogs = user.JewelLogDatas;
    push.itemLogs = user.ItemLogDatas;
    const auto apply = [this, number, sent = user.LogsEnd()](const SyncPostResponseProtocol&) {
        OnSyncPostResult(number, sent);
    };
    // Each caller's callback keeps its own owner, and one whose owner is gone is skipped.
    OnNetResultDelegate result = results.size() == 1 ? std::move(results.front()) : nullptr;
    if (results.size() > 1) {
        result = {Global::Instance(), [results = std::move(results)](eStatusCode status) {
                      for (const OnNetResultDelegate& each : results) each(status);
                  }};
    }
    Request<SyncPostResponseProtocol>({std::move(push), HttpMethod::Post}, false, std::move(result), apply);
}

void RecordSync::OnReconnectLogin(eStatusCode status) {
    if (status != eStatusCode::Success) return;

    auto& user = Global::UserMgr();
    if (user.NeedSync) {
        user.InitializeNeedSync();
        ReturnToTitle();
    } else if (user.NeedSyncPost()) {
        Push({});
    } else {
        // The login has brought the server's user row, and its items must come with it: a device that
        // lost changes, with a disk that was full for instance, would otherwise hold the jewels after a
        // purchase beside the items before it, and its next push would tell the server so.
        Pull({}, false);
    }
}

void RecordSync::OnLoginResult(const LoginResponseProtocol& reply) {
    auto& user = Global::UserMgr();
    const bool isNewUser = reply.me.created == reply.me.updated;
    const bool isFirstMeeting = isNewUser || !user.TryGetUserID();

    user.NeedSync = isFirstMeeting && !user.NeedSyncPost();
    if (user.NeedSyncPost()) {
        if (isFirstMeeting && reply.me.id != 0) user.UpdateSyncUserID(reply.me);
    } else if (!isNewUser) {
        // A reinstall takes the row too, ahead of its pull: should that fail, the next push must not
        // carry a beginner's level and jewels.
        user.UpdateSyncUserData(reply.me);
    }

    user.UpdateProtocolToken(reply.token);
    user.UpdateVersionData(reply.setting);
}

void RecordSync::OnSyncResult(const SyncResponseProtocol& reply) {
    auto& user = Global::UserMgr();
    // Something changed here while the pull was on its way; its push follows.
    if (user.NeedSyncPost()) return;

    user.UpdateSyncUserData(reply.me);
    if (reply.userItems) user.UpdateSyncUserContentsData(*reply.userItems);
}

void RecordSync::OnSyncPostResult(int pushNumber, Manager::LogMarks sent) const {
    auto& user = Global::UserMgr();
    if (pushNumber == _pushCount) user.InitializeNeedSyncPost();
    user.RemoveSentLogs(sent);
}

} // namespace Tolva::Net
