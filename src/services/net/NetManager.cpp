#include "services/net/NetManager.h"

#include <exception>
#include <type_traits>

#include "data/user/UserManager.h"
#include "framework/Global.h"
#include "framework/widget/WidgetManager.h"
#include "platform/core/Log.h"

namespace Tolva::Manager {
namespace {

/// Stamps the request with the version, and a login or a pull with the player, and hands it to the HTTP
/// client, with `bearer` as its login token unless that is null. A push keeps the id that it was built
/// with, the one that its body names. Null when it could not be built.
std::shared_ptr<const Platform::HttpTransfer> Send(Net::NetRequester& request, const std::string* bearer) {
    try {
        const auto stamp = [](auto& record) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(record)>, SyncPostRequestProtocol>)
                record.userId = Global::UserMgr().TryGetUserID().value_or(0);
            record.appVersion = Global::GetFullVersion();
        };
        std::visit(stamp, request.ReqProtocol);

        Platform::HttpRequest http;
        http.method = request.HttpMethods;
        http.url = request.Uri;
        http.timeout = NetManager::RequestTimeOut;
        http.headers.emplace_back(NetManager::HeaderName, NetManager::HeaderValue);
        if (bearer) http.headers.emplace_back("Authorization", "Bearer " + *bearer);
        if (http.method != Platform::HttpMethod::Get) http.body = Net::Serialize(request.ReqProtocol);

        Global::Instance().AddSizeLog(static_cast<int>(http.body.size()));
        return Platform::Runtime::Get<Platform::HttpClient>().Send(std::move(http));
    } catch (const std::exception& error) {
        Platform::Log::Error("cannot send the request to {0}: {1}", request.Uri, error.what());
        return nullptr;
    }
}

template <class T>
T TakeFirst(std::deque<T>& queue) {
    T first = std::move(queue.front());
    queue.pop_front();
    return first;
}

} // namespace

void NetManager::OnAppStart(ManagerSettingBase* managerSetting) {
    GlobalManagerBase::OnAppStart(managerSetting);
    Sync.Attach();
}

void NetManager::OnAppEnd() {
    Sync.Detach();
    _reqQueue.clear();
    _reqQueue_NoneRes.clear();
    _current.reset();
    _transfer.reset();
    GlobalManagerBase::OnAppEnd();
}

void NetManager::OnUpdate(float dt) {
    Sync.OnUpdate(dt);
    ServeQueue();
    // Only once an answer that is in has been read: a login that succeeds in this frame ends a refusal
    // with nothing left to tell.
    Sync.OnAnswersRead();
}

void NetManager::ServeQueue() {
    if (_current) {
        if (!_transfer->IsDone()) return;
        const auto transfer = _transfer;
        EndRequest(transfer->state == Platform::HttpState::Finished ? &transfer->response : nullptr);
        return;
    }
    if (!Global::IsConnected()) {
        // Those that waited behind a request in flight are answered as if asked for offline, or the title
        // would wait for its login until the connection came back. What a push carried stays pending.
        while (!_reqQueue.empty()) TakeFirst(_reqQueue).Result(eStatusCode::LostConnect);
        return;
    }

    if (!_reqQueue.empty()) {
        StartRequest(TakeFirst(_reqQueue));
    } else if (!_reqQueue_NoneRes.empty()) {
        Net::NetRequester request = TakeFirst(_reqQueue_NoneRes);
        Send(request, nullptr);
    }
}

void NetManager::Request(Net::NetRequester request, OnResponseDelegate response, OnNetResultDelegate result,
                         bool showLoading, std::function<bool()> mayStart) {
    if (!Global::IsConnected()) {
        result(eStatusCode::LostConnect);
        return;
    }
    ReqQueued queued{std::move(request), showLoading, std::move(response), std::move(result),
                     std::move(mayStart)};
    if (IsNetAction()) {
        _reqQueue.push_back(std::move(queued));
    } else {
        StartRequest(std::move(queued));
    }
}

void NetManager::Request_NoneRes(Net::NetRequester request) {
    if (!Global::IsConnected()) return;
    if (IsNetAction() || !_reqQueue_NoneRes.empty()) {
        _reqQueue_NoneRes.push_back(std::move(request));
    } else {
        Send(request, nullptr);
    }
}

void NetManager::ClearAction() {
    if (_current) EndRequest(nullptr);
}

void NetManager::StartRequest(ReqQueued request) {
    // Decided only now, because a request that was ahead in the queue may have brought the token, ended
    // it, or changed what this one may carry. Only a login goes without a token: the server would refuse
    // anything else, and a refused token is never sent again.
    request.Bearer = Global::UserMgr().ProtocolToken;
    const bool isLogin = std::holds_alternative<LoginRequestProtocol>(request.Request.ReqProtocol);
    if ((!isLogin && request.Bearer.empty()) || (request.MayStart && !request.MayStart())) {
        request.Result(eStatusCode::LostConnect);
        return;
    }

    _transfer = Send(request.Request, &request.Bearer);
    if (!_transfer) {
        request.Result(eStatusCode::TimeOut);
        return;
    }
    _isNetAction = true;
    _current = std::move(request);
    if (_current->ShowLoading) Global::WidgetMgr().ShowWaitNetwork();
}

void NetManager::EndRequest(const Platform::HttpResponse* response) {
    const ReqQueued request = *std::exchange(_current, std::nullopt);
    _transfer.reset();
    if (request.ShowLoading) Global::WidgetMgr().HideWaitNetwork();

    if (!response) {
        request.Result(eStatusCode::TimeOut);
    } else if (request.Response) {
        request.Response(static_cast<eStatusCode>(response->status), response->headers,
                         Net::ParseReply(request.Request.ReqProtocol, response->body), request.Result,
                         request.Bearer);
    }
    _isNetAction = false;
}

} // namespace Tolva::Manager
