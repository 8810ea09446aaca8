#include "services/net/RecordSync.h"

#include <utility>

#include "data/user/UserManager.h"
#include "framework/Global.h"
#include "framework/page/PageManager.h"
#include "framework/util/TolvaUtils.h"
#include "framework/widget/WidgetManager.h"
#include "platform/core/Runtime.h"
#include "platform/storage/Preferences.h"
#include "services/net/NetManager.h"
#include "ui/PlayerPlace.h"

namespace Tolva::Net {
namespace {

using Platform::HttpMethod;

constexpr const char* PulledParts = "me,userItems";
/// Seconds between a pull that failed and the next try.
constexpr float PullRetryPeriod = 10;

Platform::Preferences& Preferences() {
    return Platform::Runtime::Get<Platform::Preferences>();
}

/// Leaving a level for the title would take the life spent on it, the moves bought and the boosters
/// placed; leaving a page on its way would break its transition.
bool MustTitleWait() {
    return PlayerPlace::IsInLevel() || PlayerPlace::IsBetweenPages();
}

/// Decides what the server's answer means. `apply` runs before `result`, and only for a 200 whose reply is
/// sound throughout.
template <class Reply>
void OnResponse(eStatusCode status, const std::optional<IResProtocol>& reply,
                const std::function<void(const Reply&)>& apply, const OnNetResultDelegate& result) {
    if (status == eStatusCode::Fail_401) {
        // A caller in a level that the road to the title waits for goes on as after any failure.
        if (Global::NetMgr().Sync.ReturnToTitle()) result(status);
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

void RecordSync::Attach() {
    Preferences().committed.Connect(Global::NetMgr(), [this](bool isOnDisk) { OnCommitted(isOnDisk); });
}

void RecordSync::Detach() {
    Preferences().committed.Disconnect(Global::NetMgr());
}

bool RecordSync::ReturnToTitle() {
    if (_titleRoad != TitleRoad::Taken) _titleRoad = TitleRoad::Due;
    TryTakeTitleRoad();
    return _titleRoad == TitleRoad::Due;
}

void RecordSync::TryTakeTitleRoad() {
    if (_titleRoad != TitleRoad::Due || MustTitleWait()) return;
    // Until the next login succeeds, any further 401 belongs to this road.
    _titleRoad = TitleRoad::Taken;
    const auto onClosed = [](bool /*choice*/) {
        Global::PageMgr().Transition(TolvaUtils::PAGE_TITLE_DEFAULT);
    };
    Global::WidgetMgr().ShowSystemPopup(eSystemPopupType::OK, "string_notice", "string_auth_dec",
                                        "string_btn_ok", {Global::Instance(), onClosed});
}

void RecordSync::OnUpdate(float dt) {
    for (const OnNetResultDelegate& each : std::exchange(_heldBack, {})) each(eStatusCode::LostConnect);
    if (_prepared) std::exchange(_prepared, nullptr)(std::exchange(_preparedResults, {}));
    TryTakeTitleRoad();
    RetryPull(dt);
}

void RecordSync::RetryPull(float dt) {
    if (!_isPullOwed) return;
    // A change made since then is pushed with the record as it stands, as one made offline is.
    if (Global::UserMgr().NeedSyncPost()) {
        _isPullOwed = false;
        return;
    }
    _pullRetryIn -= dt;
    const bool canPull = Global::IsConnected() && !Global::UserMgr().ProtocolToken.empty() &&
                         !Global::NetMgr().IsNetAction() && !MustTitleWait();
    if (_pullRetryIn > 0 || !canPull) return;
    _isPullOwed = false;
    Pull({Global::NetMgr(), [this](eStatusCode status) { OnPullAnswered(status); }}, false);
}

void RecordSync::OnPullAnswered(eStatusCode status) {
    if (status == eStatusCode::Success || status == eStatusCode::Fail_401) return;
    _isPullOwed = true;
    _pullRetryIn = PullRetryPeriod;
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
    // Once the login is answered, whatever the answer, every request sent before it has been: a 401 from
    // then on starts a road of its own, even where this login failed and left the old token.
    const auto answered = [this, result = std::move(result)](eStatusCode status) {
        if (_titleRoad == TitleRoad::Taken) _titleRoad = TitleRoad::None;
        result(status);
    };
    Request<LoginResponseProtocol>({login, HttpMethod::Post}, showLoading, {Global::NetMgr(), answered},
                                   [this](const LoginResponseProtocol& reply) { OnLoginResult(reply); });
}

void RecordSync::Pull(OnNetResultDelegate result, bool showLoading) {
    Request<SyncResponseProtocol>({SyncRequestProtocol{}, HttpMethod::Get, PulledParts}, showLoading,
                                  std::move(result),
                                  [this](const SyncResponseProtocol& reply) { OnSyncResult(reply); });
}

void RecordSync::Push(OnNetResultDelegate result) {
    Global::UserMgr().MarkNeedSyncPost();
    ++_pushCount;
    _isPushDue = true;
    _dueResults.push_back(std::move(result));
    // The commit decides when it leaves, even when nothing has changed since the last one.
    Preferences().Save();
}

void RecordSync::SyncRecord(OnNetResultDelegate result) {
    if (Global::UserMgr().NeedSyncPost()) {
        Push(std::move(result));
        return;
    }
    const auto pulled = [this, result = std::move(result)](eStatusCode status) {
        OnPullAnswered(status);
        result(status);
    };
    Pull({Global::NetMgr(), pulled});
}

void RecordSync::OnCommitted(bool isOnDisk) {
    _isDiskFailing = !isOnDisk;
    if (!_isPushDue) return;
    if (!isOnDisk) {
        // Nobody waits for a disk that may stay full. The push itself waits for the next commit that works.
        std::ranges::move(_dueResults, std::back_inserter(_heldBack));
        _dueResults.clear();
        return;
    }
    // What has been set since the account was last written is not on disk yet: the next commit takes it.
    if (Global::UserMgr().SaveAccount()) return;
    Prepare();
}

void RecordSync::Prepare() {
    _isPushDue = false;
    const auto& user = Global::UserMgr();
    SyncPostRequestProtocol push;
    push.me = user.MakeUserData();
    push.userItems.assign(user.Items().begin(), user.Items().end());
    push.jewelLogs = user.JewelLogDatas;
    push.itemLogs = user.ItemLogDatas;
    // A push prepared before and not yet sent showed an older state, which this one carries too.
    std::ranges::move(_dueResults, std::back_inserter(_preparedResults));
    _dueResults.clear();
    const auto apply = [this, number = _pushCount, sent = user.LogsEnd()](const SyncPostResponseProtocol&) {
        OnSyncPostResult(number, sent);
    };
    _prepared = [push = std::move(push), apply](std::vector<OnNetResultDelegate> results) {
        // Each caller's callback keeps its own owner, and one whose owner is gone is skipped.
        OnNetResultDelegate result = results.size() == 1 ? std::move(results.front()) : nullptr;
        if (results.size() > 1) {
            result = {Global::Instance(), [results = std::move(results)](eStatusCode status) {
                          for (const OnNetResultDelegate& each : results) each(status);
                      }};
        }
        Request<SyncPostResponseProtocol>({push, HttpMethod::Post}, false, std::move(result), apply);
    };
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
        // The server's record comes whole with the pull, its row with its items, in one commit.
        Pull({Global::NetMgr(), [this](eStatusCode result) { OnPullAnswered(result); }}, false);
    }
}

void RecordSync::OnLoginResult(const LoginResponseProtocol& reply) {
    auto& user = Global::UserMgr();
    const bool isNewUser = reply.me.created == reply.me.updated;
    const bool isFirstMeeting = isNewUser || !user.TryGetUserID();

    user.NeedSync = isFirstMeeting && !user.NeedSyncPost();
    if (user.NeedSyncPost()) {
        if (isFirstMeeting && reply.me.id != 0) user.UpdateSyncUserID(reply.me);
    } else if (!isNewUser && !user.TryGetUserID()) {
        // A reinstall takes the row ahead of its pull: should that fail, the next push must not carry a
        // beginner's level and jewels. A player whom both sides know takes the row only with its items,
        // from the pull that follows every login, so that no kill or failed pull leaves the one beside
        // the other's older items.
        user.UpdateSyncUserData(reply.me);
    }

    user.UpdateProtocolToken(reply.token);
    user.UpdateVersionData(reply.setting);
}

void RecordSync::OnSyncResult(const SyncResponseProtocol& reply) {
    auto& user = Global::UserMgr();
    // Something changed here while the pull was on its way; its push follows.
    if (user.NeedSyncPost()) return;

    _isPullOwed = false;
    // Both are saved at once, and so reach the disk in the commit of this frame.
    user.UpdateSyncUserData(reply.me);
    if (reply.userItems) user.UpdateSyncUserContentsData(*reply.userItems);
}

void RecordSync::OnSyncPostResult(int pushNumber, Manager::LogMarks sent) const {
    auto& user = Global::UserMgr();
    if (pushNumber == _pushCount) user.InitializeNeedSyncPost();
    user.RemoveSentLogs(sent);
}

} // namespace Tolva::Net
