#include "services/net/ServerCall.h"

#include <utility>

#include "framework/Global.h"
#include "services/net/NetManager.h"

namespace Tolva::Net {

void CallServer(NetRequester request, bool showLoading, OnNetResultDelegate result, ApplyReply apply,
                std::function<bool()> mayStart) {
    const auto onResponse = [apply = std::move(apply)](eStatusCode status, const Platform::HttpHeaders&,
                                                       const std::optional<IResProtocol>& reply,
                                                       const OnNetResultDelegate& report,
                                                       std::string_view bearer) {
        if (status == eStatusCode::Fail_401) {
            Global::NetMgr().Sync.session.Refused(bearer);
            report(status);
        } else if (status != eStatusCode::Success) {
            report(status);
        } else if (!reply) {
            report(eStatusCode::TimeOut);
        } else {
            apply(*reply);
            report(status);
        }
    };
    Global::NetMgr().Request(std::move(request), onResponse, std::move(result), showLoading,
                             std::move(mayStart));
}

} // namespace Tolva::Net
