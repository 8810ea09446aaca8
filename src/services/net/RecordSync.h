#pragma once

#include <functional>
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
/// A push tells the server only what the disk holds. It leaves once the commit of the preference store
/// that holds its state has succeeded: with saves working, the commit at the end of the frame in which it
/// was asked for. While the saves fail every push waits, however long that lasts, and those that waited
/// leave together as one push, built from the state of the moment a commit succeeds. So a crash never
/// leaves the server with a state that the device has lost: neither goods that the store then reports
/// again, nor a spend whose lives or gift day live on the device alone.
///
/// Each result callback runs exactly once. A push that a failed commit holds back answers its caller with
/// `LostConnect` at once, as a push asked for offline does, so that no screen waits for a full disk to be
/// freed; the push itself still leaves later. A 401 answers nobody when it leads to the title at once,
/// since every screen is left; when that road waits for the end of a level, the caller hears the 401.
class RecordSync {
public:
    /// Starts listening to the commits of the preference store. Called by the client as it starts.
    void Attach();
    /// Called by the client as it ends.
    void Detach();

    void Login(OnNetResultDelegate result, bool showLoading);
    /// `showLoading` shows the network-wait popup meanwhile, as the title does.
    void Pull(OnNetResultDelegate result, bool showLoading = true);
    /// Leaves after the next commit that succeeds, with the state of that moment. Counts as the newest push
    /// from now on, so that an older push's answer does not clear `NeedSyncPost` while it waits.
    void Push(OnNetResultDelegate result);
    /// The title's sync: a push when changes wait, else a pull of the server's record.
    void SyncRecord(OnNetResultDelegate result);
    /// After a 401, or a login that found the account new: tells the player and takes the title's road
    /// again, for a new login and a new sync. While a level is in play, or a page on its way, that waits,
    /// so that the player keeps what was paid for the level; the pushes meanwhile fail and stay pending.
    /// One road to the title shows one notice, however many answers lead there. True when it waits.
    bool ReturnToTitle();
    /// Whether a push waits to be sent, and can leave: it has been built, or the commit that it waits for
    /// is expected to succeed, as the last one did.
    bool IsPushWaiting() const { return _prepared || (_isPushDue && !_isDiskFailing); }
    /// Called by the client every frame; `dt` in seconds.
    void OnUpdate(float dt);
    /// Follows a login made because the connection came back.
    void OnReconnectLogin(eStatusCode status);

private:
    /// Where the road to the title stands.
    enum class TitleRoad { None, Due, Taken };

    void OnCommitted(bool isOnDisk);
    /// Builds the push from the state of now, which is on disk, to be sent on the next update. It answers
    /// for every push asked for so far.
    void Prepare();
    void TryTakeTitleRoad();
    void RetryPull(float dt);
    void OnLoginResult(const LoginResponseProtocol& reply);
    void OnSyncResult(const SyncResponseProtocol& reply);
    /// `sent` is where the logs ended when the push was built: the server now has what lies before it.
    void OnSyncPostResult(int pushNumber, Manager::LogMarks sent) const;
    /// Follows the pull that completes a login: one that failed is asked again later.
    void OnPullAnswered(eStatusCode status);
    int _pushCount = 0;                           ///< The pushes asked for so far, sent or not.
    bool _isPushDue = false;                      ///< A push has been asked for since the last one left.
    bool _isDiskFailing = false;                  ///< The last commit failed.
    std::vector<OnNetResultDelegate> _dueResults; ///< The callers of the pushes due, in order.
    /// The push built after the last commit, and its callers; sent on the next update. Empty when none.
    std::function<void(std::vector<OnNetResultDelegate>)> _prepared;
    std::vector<OnNetResultDelegate> _preparedResults;
    /// Callers of pushes that a failed commit holds back, to hear so on the next update.
    std::vector<OnNetResultDelegate> _heldBack;
    TitleRoad _titleRoad = TitleRoad::None;
    /// The server's record is yet to be pulled whole after a login: the pull that should have brought it
    /// failed. Seconds until it is asked again.
    bool _isPullOwed = false;
    float _pullRetryIn = 0;
};

} // namespace Tolva::Net
