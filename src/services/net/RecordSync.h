#pragma once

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
    void Push(OnNetResultDelegate result);
    /// Follows a login made because the connection came back.
    void OnReconnectLogin(eStatusCode status);

private:
    static void OnLoginResult(const LoginResponseProtocol& reply);
    static void OnSyncResult(const SyncResponseProtocol& reply);
    /// `sent` is where the logs ended when the push was built: the server now has what lies before it.
    void OnSyncPostResult(int pushNumber, Manager::LogMarks sent) const;

    int _pushCount = 0; ///< The pushes asked for so far, sent or not.
};

} // namespace Tolva::Net
