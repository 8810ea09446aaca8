#include "services/net/RecordSync.h"

#include "data/user/UserManager.h"
#include "framework/Global.h"
#include "framework/page/PageManager.h"
#include "framework/util/TolvaUtils.h"
#include "framework/widget/WidgetManager.h"
#include "services/net/NetManager.h"

namespace Tolva::Net {
namespace {

using Platform::HttpMethod;

constexpr const char* PulledParts = "me,userItems";

/// Tells the player, then takes the title's road again: a new login and a new sync.
void ReturnToTitle() {
    const auto onClosed = [](bool /*choice*/) {
        Global::PageMgr().Transition(TolvaUtils::PAGE_TITLE_DEFAULT);
    };
    Global::WidgetMgr().ShowSystemPopup(eSystemPopupType::OK, "string_notice", "string_auth_dec",
                                        "string_btn_ok", {Global::Instance(), onClosed});
}

} // namespace

template <class Reply>
void RecordSync::Request(NetRequester request, bool showLoading, OnNetResultDelegate result,
                         std::function<void(const Reply&)> apply) {
    const auto onResponse = [apply = std::move(apply)](eStatusCode status, const Platform::HttpHeaders&,
                                                       const std::optional<IResProtocol>& reply,
                                                       const OnNetResultDelegate& report) {
        if (status == eStatusCode::Fail_401) {
            ReturnToTitle();
        } else if (status != eStatusCode::Success) {
            report(status);
        } else if (!reply) {
            report(eStatusCode::TimeOut);
        } else {
            apply(std::get<Reply>(*reply));
            report(status);
        }
    };
    Global::NetMgr().Request(std::move(request), onResponse, std::move(result), showLoading);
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

void RecordSync::Pull(OnNetResultDelegate result) {
    Request<SyncResponseProtocol>({SyncRequestProtocol{}, HttpMethod::Get, PulledParts}, true,
                                  std::move(result), OnSyncResult);
}

void RecordSync::Push(OnNetResultDelegate result) {
    auto& user = Global::UserMgr();
    user.MarkNeedSyncPost();

    SyncPostRequestProtocol push;
    push.me = user.MakeUserData();
    push.userItems.assign(user.Items().begin(), user.Items().end());
    push.jewelLogs = user.JewelLogDatas;
    push.itemLogs = user.ItemLogDatas;
    const auto apply = [this, number = ++_pushCount](const SyncPostResponseProtocol&) {
        OnSyncPostResult(number);
    };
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
    }
}

void RecordSync::OnLoginResult(const LoginResponseProtocol& reply) {
    auto& user = Global::UserMgr();
    // Either the server has just made this user, or this installation has never met them.
    const bool isFirstMeeting = reply.me.created == reply.me.updated || !user.TryGetUserID();

    user.NeedSync = isFirstMeeting && !user.NeedSyncPost();
    if (isFirstMeeting && user.NeedSyncPost() && reply.me.id != 0) user.UpdateSyncUserID(reply.me);
    if (!isFirstMeeting && !user.NeedSyncPost()) user.UpdateSyncUserData(reply.me);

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

void RecordSync::OnSyncPostResult(int pushNumber) const {
    auto& user = Global::UserMgr();
    if (pushNumber == _pushCount) user.InitializeNeedSyncPost();
    user.JewelLogDatas.clear();
    user.ItemLogDatas.clear();
    user.SyncLogDatasToLocalData();
}

} // namespace Tolva::Net
