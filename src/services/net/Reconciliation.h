#pragma once

#include <optional>

#include "framework/NetResult.h"
#include "framework/Prelude.h"
#include "services/net/Backoff.h"
#include "services/net/Protocol.h"

namespace Tolva::Net {

class Outbox;
class ServerClient;
class Session;

/// Decides, at each login, whether the local record or the server's holds, and brings the server's in.
/// It alone decides whether the install knows its account on the server (`KnowsAccount`).
///
/// A row is taken only with its items, from one pull, in one commit, or neither is. An account owed is
/// taken whole, each item that it does not list at a new player's count; a record owed is merged, its row
/// and each item that it lists replacing the device's, the others kept. Once the device holds its id, a
/// row of another account, from a login or a pull, is unsound (`ParseReply`). So a login decides like
/// this:
///
/// |                                        | Nothing pending              | Changes pending              |
/// |----------------------------------------|------------------------------|------------------------------|
/// | The server has just made the account   | adopt the id; the title pulls| adopt the id, then push      |
/// | The server held it; the device no id   | the account is owed          | the account is owed          |
/// | Both know each other                   | the record is owed           | push                         |
///
/// The id of an account that the server has just made is stored at once, reaching the disk in the commit
/// of that frame: there is nothing on the server to take, and the install knows its account from then on,
/// however its first pull ends.
///
/// An owed record comes with the pull that follows the login: the title's, or the one that a login made
/// when the connection returns asks for. Only when a pull fails is it asked again, outside a level, 10 s
/// later, the wait doubling up to three minutes; the wait starts over when the connection returns. A
/// change made meanwhile drops an owed record: the push carries the local one.
///
/// An owed account (a reinstall, or a device played before its first login) is taken whole, and what
/// was played on the device gives way to it. Until it is taken nothing is pushed, however long its pull
/// keeps failing, and nothing is sold for money: the server keeps the player's account, not a beginner's.
///
/// Nothing that a pull brings changes a level as it plays: an answer that arrives while a level runs, or
/// while its start popup waits, is not taken, and what was owed is asked again once the level is over.
///
/// A login that fails while the network is up (no answer, a time-out, an error but a refusal) is asked
/// again with the same back-off, outside a level, once the title's road is over; its success does what a
/// login made when the connection returns does. A refused login has its own road (`Session`).
class Reconciliation : public Tracked {
public:
    Reconciliation(ServerClient& client, Session& session, Outbox& outbox)
        : _client(client), _session(session), _outbox(outbox) {}

    /// `showLoading` shows the network-wait popup meanwhile, as the title does.
    void Login(OnNetResultDelegate result, bool showLoading);
    void Pull(OnNetResultDelegate result, bool showLoading = true);
    /// The title's sync, after its login: a push when changes wait, unless the account is owed, whose pull
    /// comes first and which they give way to; else a pull. An owed record gives way to the push.
    void SyncRecord(OnNetResultDelegate result);
    /// Follows a login made away from the title, whatever its status; only one that succeeded does anything.
    /// An account that the server has just made while nothing waited sends the player to the title, whose
    /// pull takes its row; else what the login found owed is pulled (once the level is over, in a level),
    /// or else what waits is pushed. Three roads lead here: the login made when the connection returns,
    /// through the application root (`Global::LoginCallback`); the login asked again after a failed one or
    /// after a refused sync (`OnUpdate`); and the login asked as soon as the title's road is over
    /// (`AskLoginAgainOnceTheTitleIsOver`), which goes the second road.
    void FollowLoginAwayFromTitle(eStatusCode status);
    /// The connection has come back: what is asked again is asked at once, and its wait starts over.
    void OnConnectionReturned();
    /// The connection has come back while the title's road runs, which logs in itself: should that road be
    /// over without a token, the login is asked again as soon as it may be, as a failed one is (`OnUpdate`).
    void AskLoginAgainOnceTheTitleIsOver() { _loginRetry.AskSoon(); }
    /// The token of a login that succeeded has been refused by the sync that followed it: the login is
    /// asked again as after a failed one, with the back-off.
    void LoginLater() { _loginRetry.Failed(); }
    /// Called every frame; `dt` in seconds.
    void OnUpdate(float dt);

    /// The device holds the id of its account on the server and does not wait to take that account whole:
    /// what it plays is the account's. It holds while a record is owed, since that record is the same
    /// account's and a push goes ahead of it. Until then nothing is pushed, nothing is sold for money, and
    /// a purchase that the store reports waits.
    bool KnowsAccount() const;

private:
    /// What the device must take from the server before its own record may be pushed again.
    enum class eOwed {
        Nothing,
        Record,  ///< The row with its items, unless a push carries the local record first.
        Account, ///< The account whole, before anything is pushed.
    };

    /// What became of a pull's sound reply.
    enum class ePulled {
        Taken,
        HeldOff,   ///< A level plays: asked again once it is over.
        NoAccount, ///< A row without an id: nothing taken; asked again as after a failure, if owed.
    };

    void OnLoginAnswered(eStatusCode status);
    void OnLoginResult(const LoginResponseProtocol& reply);
    ePulled OnSyncResult(const SyncResponseProtocol& reply);
    /// Follows every pull: one that leaves something owed is asked again later. `pulled` tells what
    /// became of a 200's reply.
    void OnPullAnswered(eStatusCode status, ePulled pulled);
    /// A level plays or is about to, or a page is on its way, which may bring one: a record taken now
    /// could change what the level plays with.
    static bool IsLevelAhead();
    /// Whether a request that is asked again may leave now: nothing waits to go ahead of it, the title's
    /// road is over, and what it brings does not change a level as it plays.
    bool MayAskAgain() const;

    ServerClient& _client;
    Session& _session;
    Outbox& _outbox;
    eOwed _owed = eOwed::Nothing;
    /// The last login found the account new while nothing waited to be pushed: the road of a login made
    /// when the connection returns then leads to the title, whose pull takes the server's row.
    bool _isAccountNew = false;
    Backoff _pullRetry;
    Backoff _loginRetry;
};

} // namespace Tolva::Net
