#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/ManagerBase.h"
#include "framework/NetResult.h"
#include "services/net/NetRequester.h"
#include "services/net/RecordSync.h"
#include "services/net/ServerClient.h"

namespace Tolva::Manager {

class NetManagerSetting : public ManagerSettingBase {};

/// The game server's client: one request in flight at a time, the others waiting in the order they came.
class NetManager final : public GlobalManagerBase<NetManagerSetting>, public Net::ServerClient {
public:
    static constexpr float RequestTimeOut = 5; ///< Seconds.
    static constexpr const char* HeaderName = "Content-Type";
    static constexpr const char* HeaderValue = "application/json";

    void OnAppStart(ManagerSettingBase* managerSetting) override;
    void OnAppEnd() override;
    /// Gives the sync its frame, ends the request in flight or else starts the next one, and then lets the
    /// sync decide what the answers read mean for the player.
    void OnUpdate(float dt) override;

    void Request(Net::NetRequester request, OnResponseDelegate response, OnNetResultDelegate result,
                 bool showLoading, std::function<bool()> mayStart = {}) override;
    bool IsBusy() const override { return _isNetAction || !_reqQueue.empty(); }
    /// Sends without the login token once no other request waits, and does not look at the answer.
    void Request_NoneRes(Net::NetRequester request);
    /// Whether a request is in flight or waiting, or a push is about to leave (`Net::Outbox::IsIdle`).
    bool IsNetAction() const { return IsBusy() || !Sync.IsOutboxIdle(); }
    /// Stops waiting for the request in flight, which counts as timed out.
    void ClearAction();

    /// The operations that keep the player's record in step with the server, through this client.
    Net::RecordSync Sync{*this};

private:
    struct ReqQueued {
        Net::NetRequester Request;
        bool ShowLoading = false;
        OnResponseDelegate Response;
        OnNetResultDelegate Result;
        /// Asked as its turn comes; empty for always.
        std::function<bool()> MayStart;
        /// The login token that it was sent with, once it has been.
        std::string Bearer;
    };

    /// Ends the request in flight once it is done, or else starts the next one.
    void ServeQueue();
    void StartRequest(ReqQueued request);
    /// `response` is null when the server did not answer.
    void EndRequest(const Platform::HttpResponse* response);

    std::deque<ReqQueued> _reqQueue;
    std::deque<Net::NetRequester> _reqQueue_NoneRes;
    std::optional<ReqQueued> _current;
    std::shared_ptr<const Platform::HttpTransfer> _transfer;
    /// Stays set while the callbacks run, so that a request made by one of them waits for a later frame.
    bool _isNetAction = false;
};

} // namespace Tolva::Manager
