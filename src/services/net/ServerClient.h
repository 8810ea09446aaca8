#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "framework/NetResult.h"
#include "services/net/NetRequester.h"

namespace Tolva::Manager {

/// Handles the server's answer, whatever its status. The reply is empty when the body was not a sound
/// one; the caller's result callback is handed through. The last is the login token that the request
/// carried, empty for none, so that a refusal ends only the token that it refused.
using OnResponseDelegate =
    std::function<void(eStatusCode, const Platform::HttpHeaders&, const std::optional<Net::IResProtocol>&,
                       const OnNetResultDelegate&, std::string_view)>;

} // namespace Tolva::Manager

namespace Tolva::Net {

/// What the record sync needs of the game server's client: one request in flight at a time, the others
/// waiting in the order they came. The client owns the sync, and the sync knows the client only as this.
class ServerClient {
public:
    /// Sends the request when its turn comes; `showLoading` shows the network-wait popup meanwhile.
    /// An answer goes to `response`. Without one `result` is called instead: with `LostConnect` when
    /// nothing could be sent (at once when offline, or when `mayStart` says no as its turn comes), and
    /// with `TimeOut` when the transfer failed.
    virtual void Request(NetRequester request, Manager::OnResponseDelegate response,
                         OnNetResultDelegate result, bool showLoading,
                         std::function<bool()> mayStart = {}) = 0;
    /// A request is in flight or waits in the queue.
    virtual bool IsBusy() const = 0;

protected:
    ~ServerClient() = default;
};

} // namespace Tolva::Net
