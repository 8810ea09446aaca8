#include "services/net/RecordSync.h"

#include "framework/Global.h"
#include "framework/PlayerPlace.h"

namespace Tolva::Net {

void RecordSync::OnConnectionReturned() {
    _reconciliation.OnConnectionReturned();
    _outbox.OnConnectionReturned();
    if (PlayerPlace::IsAtTitle()) {
        if (!_session.HasToken()) _reconciliation.AskLoginAgainOnceTheTitleIsOver();
    } else if (!_session.HasToken()) {
        // Its answer reaches `FollowLoginAwayFromTitle` through the application root.
        Login({Global::Instance(), &Global::LoginCallback}, false);
    } else if (_outbox.IsPending() && KnowsAccount()) {
        Push({});
    }
}

void RecordSync::OnUpdate(float dt) {
    // What the outbox built at the last commit leaves first, so that no pull asked in this frame goes
    // ahead of it.
    _outbox.OnUpdate(dt);
    _reconciliation.OnUpdate(dt);
}

void RecordSync::OnAnswersRead() {
    _session.OnUpdate();
}

} // namespace Tolva::Net
