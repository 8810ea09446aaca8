#pragma once

#include <vector>

#include "framework/NetResult.h"
#include "services/net/Protocol.h"

namespace Tolva::Manager {
struct LogMarks;
}

namespace Tolva::Net {

/// Keeps the player's record in step with the server: login, pull and push.
///
/// `UserManager::NeedSyncPost` means "the server has not acknowledged this state". It is saved when a
/// push is asked for and cleared only by a 200 for the newest one, and while it is set nothing that the
/// server holds replaces the local record.
///
/// Each result callback runs exactly once, except after a 401, which leads back to the title instead.
class RecordSync {
public:
    void Login(OnNetResultDelegate result, bool showLoading);
    void Pull(OnNetResultDelegate result);
    /// Held back while `HoldPushes` is in force, and then built when it ends.
    void Push(OnNetResultDelegate result);
    /// Called by the purchases before a grant: until `ReleasePushes`, no push leaves. Every push would carry
    /// the goods, and should a kill take them from the device before they reach its disk, the server's
    /// record would bring them back while the store reports the purchase again, so it is granted twice.
    void HoldPushes() { _isHolding = true; }
    /// Called by the purchases once their grants are on disk: sends the pushes asked for meanwhile, each with
    /// the state of now.
    void ReleasePushes();
    /// Follows a login made because the connection came back.
    void OnReconnectLogin(eStatusCode status);

private:
    static void OnLoginResult(const LoginResponseProtocol& reply);
    static void OnSyncResult(const SyncResponseProtocol& reply);
    /// `sent` is where the logs ended when the push was built: the server now has what lies before it.
    void OnSyncPostResult(int pushNumber, Manager::LogMarks sent) const;

    int _pushCount = 0; ///< The pushes asked for so far, sent or not.
    bool _isHolding = false;
    std::vector<OnNetResultDelegate> _heldPushes; ///< Their result callbacks, in the order asked.
};

} // namespace Tolva::Net
