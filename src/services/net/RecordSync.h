#pragma once

#include "framework/NetResult.h"
#include "services/net/Outbox.h"
#include "services/net/Reconciliation.h"
#include "services/net/Session.h"

namespace Tolva::Net {

class ServerClient;

/// Keeps the player's record in step with the server. Four parts share the work, and they depend one way,
/// each only on those below it:
/// - `Reconciliation`: the login and the pull, which record holds after each login, and whether the
///   install knows its account;
/// - `Outbox`: the pushes, which wait for the commit that holds their state, and the mark that the
///   server has yet to acknowledge the local state;
/// - `CallServer`: a function without state of its own, which sends a request and decides what its answer
///   means before its caller hears it;
/// - `Session`: the login's token, and the notice and the road that a refusal of it leads to. It sends
///   nothing itself.
/// The first two reach the server through `CallServer`, and `CallServer` through the client, which they
/// know only as a `ServerClient`. The login made when the connection returns is the one exception: its
/// answer comes back through the application root (`Global::LoginCallback`) to
/// `FollowLoginAwayFromTitle`. This class owns the three with state, gives them the frame in order and
/// offers the operations of the application root and the few questions that the rest of the game asks.
class RecordSync {
public:
    explicit RecordSync(ServerClient& client)
        : _outbox(client, _session, [this] { return _reconciliation.KnowsAccount(); }),
          _reconciliation(client, _session, _outbox) {}

    /// Called by the client as it starts.
    void Attach() { _outbox.Attach(); }
    /// Called by the client as it ends.
    void Detach() { _outbox.Detach(); }

    void Login(OnNetResultDelegate result, bool showLoading) {
        _reconciliation.Login(std::move(result), showLoading);
    }
    void Pull(OnNetResultDelegate result) { _reconciliation.Pull(std::move(result)); }
    void Push(OnNetResultDelegate result) { _outbox.Push(std::move(result)); }
    /// The title's sync, after its login (`Reconciliation::SyncRecord`).
    void SyncRecord(OnNetResultDelegate result) { _reconciliation.SyncRecord(std::move(result)); }
    /// The connection has come back: a new login when no token is held, else the push of what waits.
    /// While the title's road runs it does both itself.
    void OnConnectionReturned();
    /// Follows the login made when the connection came back, whose answer the application root hands here
    /// (`Reconciliation::FollowLoginAwayFromTitle`).
    void FollowLoginAwayFromTitle(eStatusCode status) { _reconciliation.FollowLoginAwayFromTitle(status); }
    /// The title's sync has been refused although its login succeeded, as by a server that takes logins
    /// and refuses their tokens: once the notice of the refusal is over the title's road goes on with
    /// `onward`, as after any failed sync, and the login is asked again with the back-off.
    void OnTitleSyncRefused(Callback<> onward) {
        _session.GoOnOnceTold(std::move(onward));
        _reconciliation.LoginLater();
    }
    /// Called by the client every frame, before it serves its queue; `dt` in seconds.
    void OnUpdate(float dt);
    /// Called by the client every frame, once it has read the answer that came in, if one did: whether a
    /// refusal is still to be told is decided only then.
    void OnAnswersRead();

    /// Whether the install knows its account on the server (`Reconciliation::KnowsAccount`): the outbox,
    /// the shop and the store ask it before the local record may reach the server or goods be paid for.
    /// It holds while a record is owed too, as that record is the account's own.
    bool KnowsAccount() const { return _reconciliation.KnowsAccount(); }
    /// No push is about to leave (`Outbox::IsIdle`).
    bool IsOutboxIdle() const { return _outbox.IsIdle(); }
    /// Whether the server has yet to acknowledge the local state (`Outbox::IsPending`).
    bool IsPushPending() const { return _outbox.IsPending(); }
    /// The pushes built in this run, and the newest that the server holds (`Outbox::BuiltCount`,
    /// `Outbox::NewestHeld`): the store asks them before it finishes a purchase.
    int BuiltPushes() const { return _outbox.BuiltCount(); }
    int NewestHeldPush() const { return _outbox.NewestHeld(); }

private:
    Session _session;
    Outbox _outbox;
    Reconciliation _reconciliation;
};

} // namespace Tolva::Net
