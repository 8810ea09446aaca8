#pragma once

#include "framework/NetResult.h"
#include "services/net/Outbox.h"
#include "services/net/Reconciliation.h"
#include "services/net/Session.h"

namespace Tolva::Net {

/// Keeps the player's record in step with the server. Three parts share the work, each with its state:
/// - `outbox`: the pushes, which wait for the commit that holds their state;
/// - `session`: the login's token, and the road to the title that a refusal of it leads to;
/// - `reconciliation`: the login and the pull, and which record holds after each login.
/// This class owns them, gives them the frame in order and offers the operations of the application root.
class RecordSync {
public:
    /// Called by the client as it starts.
    void Attach() { outbox.Attach(); }
    /// Called by the client as it ends.
    void Detach() { outbox.Detach(); }

    void Login(OnNetResultDelegate result, bool showLoading) {
        reconciliation.Login(std::move(result), showLoading);
    }
    void Pull(OnNetResultDelegate result) { reconciliation.Pull(std::move(result)); }
    void Push(OnNetResultDelegate result) { outbox.Push(std::move(result)); }
    /// The title's sync: a push when changes wait, else a pull of the server's record.
    void SyncRecord(OnNetResultDelegate result) { reconciliation.SyncRecord(std::move(result)); }
    /// The connection has come back: a new login when no token is held, else the push of what waits.
    void OnConnectionReturned();
    /// Follows a login made because the connection came back.
    void OnReconnectLogin(eStatusCode status) { reconciliation.OnReconnectLogin(status); }
    /// Called by the client every frame, before it serves its queue; `dt` in seconds.
    void OnUpdate(float dt);

    /// The local record may reach the server, but not while the account that the server holds is owed:
    /// the local record is about to give way to it.
    Outbox outbox{[this] { return !reconciliation.IsAccountOwed(); }};
    Session session;
    Reconciliation reconciliation{session, outbox};
};

} // namespace Tolva::Net
