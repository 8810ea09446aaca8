#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/core/Signal.h"

namespace Tolva::Platform {

enum class HttpMethod { Get, Post };

/// "GET" or "POST".
const char* ToString(HttpMethod method);

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers; ///< Sent in this order.
    std::string body;
    float timeout = 0; ///< Seconds for the whole transfer, connecting included; 0 is no limit.

    /// The address without its origin: "/sync?data=me".
    std::string_view Target() const;
};

/// Every value received for each header, by its name in lower case.
using HttpHeaders = std::map<std::string, std::vector<std::string>>;

struct HttpResponse {
    int status = 0;
    HttpHeaders headers;
    std::string body;
};

enum class HttpState { Pending, Finished, Error, Aborted, ConnectionTimedOut, TimedOut };

/// One request on its way. `response` is filled when the state is `Finished`, whatever the status.
struct HttpTransfer {
    HttpRequest request;
    HttpState state = HttpState::Pending;
    HttpResponse response;

    bool IsDone() const { return state != HttpState::Pending; }
};

/// Whether `text` can stand in a header: no control character that could end the line.
bool IsHeaderSafe(std::string_view text);

/// Sends requests without blocking a frame. Nothing is cached and no redirect is followed.
class HttpClient : public Service {
public:
    /// Starts a transfer. It ends in a later poll, never inside this call.
    virtual std::shared_ptr<const HttpTransfer> Send(HttpRequest request) = 0;
    /// Whether a transfer is under way that takes real time, however fast the frames run.
    virtual bool IsWaitingForNetwork() const { return false; }

    /// Raised for each transfer as it ends.
    Signal<const HttpTransfer&> Completed;
};

} // namespace Tolva::Platform
