#include "services/net/RecordSync.h"

#include "framework/Global.h"
#include "services/net/NetManager.h"

namespace Tolva::Net {

void RecordSync::OnConnectionReturned() {
    reconciliation.OnConnectionReturned();
    if (!session.HasToken()) {
        Login({Global::Instance(), &Global::LoginCallback}, false);
    } else if (outbox.IsPending() && !reconciliation.IsAccountOwed()) {
        Push({});
    }
}

void RecordSync::OnUpdate(float dt) {
    // What the outbox built at the last commit leaves first, so that no pull asked in this frame goes
    // ahead of it.
    outbox.OnUpdate();
    session.OnUpdate();
    reconciliation.OnUpdate(dt);
}

} // namespace Tolva::Net
