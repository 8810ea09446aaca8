/*
 * Settles the session and the player's record before the caller's callback runs, so the callback
 * can rely on both.
 */
#include "services/net/ServerCall.h"

#include <utility>

#include "services/net/ServerClient.h"
#include "services/net/Session.h"

namespace Tolva::Net {

void CallServer(ServerClient& client, Session& session, NetRequester request, bool showLoading,
                OnNetResultDelegate result, ApplyReply apply, std::function<bool()> mayStart) {
    // `session` is held by reference until the answer comes, so it must outlive the request.
    const auto onResponse = [&session, apply = std::move(apply)](
                                eStatusCode status, const Platform::HttpHeaders&,
                                const std::optional<IResProtocol>& reply, const OnNetResultDelegate& report,
                                std::string_view bearer) {
        if (status == eStatusCode::Fail_401) {
            session.Refused(bearer);
            report(status);
        } else if (status != eStatusCode::Success) {
            report(status);
        } else if (!reply) {
            report(eStatusCode::TimeOut);
        } else {
            // `Reconciliation::Pull` reads in its callback the outcome that `apply` stores, so
            // this order must stay.
            apply(*reply);
            report(status);
        }
    };
    client.Request(std::move(request), onResponse, std::move(result), showLoading, std::move(mayStart));
}

} // namespace Tolva::Net
