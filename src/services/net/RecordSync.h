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
    /// `showLoading` shows the network-wait popup meanwhile, as the title does.
    void Pull(OnNetResultDelegate result, bool showLoading = true);
    /// Held back while `HoldPushes` is in force. Counts as the newest push whether it is sent or held, so
    /// that an older push's answer does not clear `NeedSyncPost` while it waits.
    void Push(OnNetResultDelegate result);
    /// Called by the purchases before a grant: until `ReleasePushes`, no push leaves. Every push would carry
    /// the goods, and should a kill take them from the device before they reach its disk, the server's
    /// record would bring them back while the store reports the purchase again, so it is granted twice.
    void HoldPushes() { _isHolding = true; }
    /// Called by the purchases once their grants are on disk: the pushes asked for meanwhile leave as one,
    /// with the state of now, so that the server hears of each change once. Every one of their callers
    /// hears its answer.
    void ReleasePushes();
    /// Whether pushes are being held back: a push asked for now leaves only once the goods of a purchase
    /// have reached the disk, which may never happen in this run.
    bool IsHoldingPushes() const { return _isHolding; }
    /// After a 401, or a login that found the account new: tells the player and takes the title's road
    /// again, for a new login and a new sync. While a level is in play that waits for its end, so that
    /// the player keeps what was paid for it; the pushes meanwhile fail and stay pending.
    void ReturnToTitle();
    /// Called by the client every frame.
    void OnUpdate();
    /// Follows a login made because the connection came back.
    void OnReconnectLogin(eStatusCode status);

private:
    /// Builds the push from the state of now. `number` is the newest push that it answers for; all
    /// `results` hear its answer.
    void Send(int number, std::vector<OnNetResultDelegate> results);
    static void OnLoginResult(const LoginResponseProtocol& reply);
    static void OnSyncResult(const SyncResponseProtocol& reply);
    /// `sent` is where the logs ended when the push was built: the server now has what lies before it.
    void OnSyncPostResult(int pushNumber, Manager::LogMarks sent) const;

    int _pushCount = 0; ///< The pushes asked for so far, sent or not.
    bool _isHolding = false;
    bool _isTitleDue = false; ///< The title's road is to be taken again, once no level is in play.
    std::vector<OnNetResultDelegate> _heldPushes; ///< The result callbacks of the held pushes, in order.
};

} // namespace Tolva::Net
