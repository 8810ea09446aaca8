#pragma once

#include "framework/NetResult.h"
#include "services/net/Protocol.h"

namespace Tolva::Net {

class Outbox;
class Session;

/// Decides, at each login, whether the local record or the server's holds, and brings the server's in.
///
/// Records are never merged, and a row is taken only with its items, from one pull, in one commit. So a
/// login decides like this:
///
/// |                                        | Nothing pending              | Changes pending              |
/// |----------------------------------------|------------------------------|------------------------------|
/// | The server has just made the account   | the title pulls the record   | adopt the id, then push      |
/// | The server held it; the device no id   | the account is owed          | the account is owed          |
/// | Both know each other                   | the record is owed           | push                         |
///
/// An owed record comes with the pull that follows the login. When that pull fails it is asked again,
/// outside a level, 10 s later, the wait doubling up to three minutes; the wait starts over when the
/// connection returns. A change made meanwhile drops an owed record: the push carries the local one.
///
/// An owed account (a reinstall, or a device played before its first login) is taken whole, and what
/// was played on the device gives way to it. Until it is taken nothing is pushed, however long its pull
/// keeps failing, and nothing is sold for money: the server keeps the player's account, not a beginner's.
class Reconciliation {
public:
    Reconciliation(Session& session, Outbox& outbox) : _session(session), _outbox(outbox) {}

    /// `showLoading` shows the network-wait popup meanwhile, as the title does.
    void Login(OnNetResultDelegate result, bool showLoading);
    void Pull(OnNetResultDelegate result, bool showLoading = true);
    /// The title's sync, after its login: a pull when something is owed or nothing waits, else a push.
    void SyncRecord(OnNetResultDelegate result);
    /// Follows a login made because the connection came back.
    void OnReconnectLogin(eStatusCode status);
    /// The connection has come back: an owed pull is asked at once, and its wait starts over.
    void OnConnectionReturned();
    /// Called every frame; `dt` in seconds.
    void OnUpdate(float dt);
    /// A login found an account that the server held while the device held no server id, and the device
    /// has yet to take it.
    bool IsAccountOwed() const { return _owed == eOwed::Account; }

private:
    /// What the device must take from the server before its own record may be pushed again.
    enum class eOwed {
        Nothing,
        Record,  ///< The row with its items, unless a push carries the local record first.
        Account, ///< The account whole, before anything is pushed.
    };

    void OnLoginResult(const LoginResponseProtocol& reply);
    void OnSyncResult(const SyncResponseProtocol& reply);
    /// Follows every pull: one that leaves something owed is asked again later.
    void OnPullAnswered(eStatusCode status);
    /// Whether an owed pull may be asked now.
    bool MayPull() const;

    Session& _session;
    Outbox& _outbox;
    eOwed _owed = eOwed::Nothing;
    /// Seconds until an owed pull is asked again, and the wait that follows its next failure.
    float _retryIn = 0;
    float _retryWait = FirstRetryWait;

public:
    /// Seconds between a pull that failed and the first time it is asked again, and the longest wait.
    static constexpr float FirstRetryWait = 10;
    static constexpr float LongestRetryWait = 180;
};

} // namespace Tolva::Net
