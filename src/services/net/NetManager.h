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

namespace Tolva::Manager {

class NetManagerSetting : public ManagerSettingBase {};

/// Handles the server's answer, whatever its status. The reply is empty when the body was not a sound
/// one; the caller's result callback is handed through. The last is the login token that the request
/// carried, empty for none, so that a refusal ends only the token that it refused.
using OnResponseDelegate =
    std::function<void(eStatusCode, const Platform::HttpHeaders&, const std::optional<Net::IResProtocol>&,
                       const OnNetResultDelegate&, std::string_view)>;

/// The game server's client: one request in flight at a time, the others waiting in the order they came.
class NetManager final : public GlobalManagerBase<NetManagerSetting> {
public:
    static constexpr float RequestTimeOut = 5; ///< Seconds.
    static constexpr const char* HeaderName = "Content-Type";
    static constexpr const char* HeaderValue = "application/json";

    void OnAppStart(ManagerSettingBase* managerSetting) override;
    void OnAppEnd() override;
    /// Ends the request in flight, or else starts the next one.
    void OnUpdate(float dt) override;

    /// Sends the request when its turn comes; `showLoading` shows the network-wait popup meanwhile.
    /// An answer goes to `response`. Without one `result` is called instead: with `LostConnect` when
    /// nothing could be sent (at once when offline, or when `mayStart` says no as its turn comes), and
    /// with `TimeOut` when the transfer failed.
    void Request(Net::NetRequester request, OnResponseDelegate response, OnNetResultDelegate result,
                 bool showLoading, std::function<bool()> mayStart = {});
    /// Sends without the login token once no other request waits, and does not look at the answer.
    void Request_NoneRes(Net::NetRequester request);
    /// Whether a request is in flight or waiting, or a push is about to leave (`Net::Outbox::IsIdle`).
    bool IsNetAction() const { return _isNetAction || !_reqQueue.empty() || !Sync.outbox.IsIdle(); }
    /// Stops waiting for the request in flight, which counts as timed out.
    void ClearAction();

    /// The operations that keep the player's record in step with the server.
    Net::RecordSync Sync;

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
