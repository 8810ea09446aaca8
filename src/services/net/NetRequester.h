#pragma once

#include <string>
#include <string_view>

#include "platform/net/HttpClient.h"
#include "services/net/Protocol.h"

namespace Tolva::Net {

/// The address on the game server for that kind of request. `argument` names the parts that a pull asks for.
std::string MakeUri(const IReqProtocol& protocol, std::string_view argument);

/// A request with its method and address.
struct NetRequester {
    NetRequester(IReqProtocol protocol, Platform::HttpMethod method, std::string_view argument = {});

    Platform::HttpMethod HttpMethods;
    IReqProtocol ReqProtocol;
    std::string Uri;
};

} // namespace Tolva::Net
