/*
 * Derives a request's address from the kind of message it holds, once, as the request is
 * constructed.
 */
#include "services/net/NetRequester.h"

#include "services/settings/BuildInfoSettings.h"

namespace Tolva::Net {

std::string MakeUri(const IReqProtocol& protocol, std::string_view argument) {
    const std::string& server = BuildInfoSettings::Instance().ServerUri;
    if (std::holds_alternative<LoginRequestProtocol>(protocol)) return server + "/users/login";
    if (std::holds_alternative<SyncRequestProtocol>(protocol))
        return server + "/sync?data=" + std::string(argument);
    // Only the push is left here; it shares the pull's path, without a query.
    return server + "/sync";
}

// `Uri` is built from the member, since the parameter has been moved from by then; `ReqProtocol`
// must stay declared before `Uri`.
NetRequester::NetRequester(IReqProtocol protocol, Platform::HttpMethod method, std::string_view argument)
    : HttpMethods(method), ReqProtocol(std::move(protocol)), Uri(MakeUri(ReqProtocol, argument)) {}

} // namespace Tolva::Net
