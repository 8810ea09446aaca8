#pragma once

#include <functional>

#include "framework/NetResult.h"
#include "services/net/NetRequester.h"

namespace Tolva::Net {

class ServerClient;
class Session;

/// Takes a sound reply of the kind that was asked for into the player's record.
using ApplyReply = std::function<void(const IResProtocol&)>;

/// Sends a request of the record sync through the client and decides what its answer means:
/// - a 401 ends the token that the request carried (`Session::Refused`), and the caller hears the 401;
/// - any other failure reaches the caller as it came;
/// - a 200 whose reply is not sound throughout counts as a time-out;
/// - a sound 200 is applied first, and then the caller hears it.
/// `showLoading` shows the network-wait popup while the request is on its way. `mayStart` is asked as the
/// request's turn comes; when it says no, nothing is sent and the caller hears `LostConnect`.
void CallServer(ServerClient& client, Session& session, NetRequester request, bool showLoading,
                OnNetResultDelegate result, ApplyReply apply, std::function<bool()> mayStart = {});

} // namespace Tolva::Net
