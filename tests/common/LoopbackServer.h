#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tolva::Testing {

/// A request as it came over the wire.
struct WireRequest {
    std::string head; ///< The request line and the headers, with the blank line that ends them.
    std::string body;

    /// "POST /sync"
    std::string Route() const;
};

/// What the server does with a connection once it has read the request.
struct WireReply {
    /// A whole answer. `headers` are further lines, each with its line end.
    static WireReply Http(int status, const std::string& body, const std::string& headers = {});
    /// Closes the connection without a word.
    static WireReply Drop() { return {}; }
    /// Keeps the connection open and never answers.
    static WireReply Silence() { return {.keepOpen = true}; }
    /// Ends the connection with a reset, as a server or a middlebox that gives up on it.
    static WireReply Reset() { return {.isReset = true}; }
    /// The same reply, sent only once `delay` has passed since the request was read.
    WireReply After(std::chrono::milliseconds delay) const {
        WireReply late = *this;
        late.delay = delay;
        return late;
    }

    std::string bytes = {};
    bool keepOpen = false;
    bool isReset = false;
    std::chrono::milliseconds delay{};
};

/// A real HTTP server on 127.0.0.1 that shows requests byte for byte and can answer with any bytes at all.
/// It has no thread: it works only inside `Serve`, so a test decides when an answer goes out.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    /// "127.0.0.1:port"
    const std::string& Host() const { return _host; }
    std::string Url() const { return "http://" + _host; }
    /// Accepts, reads, answers and writes as far as is possible without waiting.
    void Serve();

    std::function<WireReply(const WireRequest&)> answer;
    std::vector<WireRequest> requests; ///< Every one so far, oldest first.

private:
    struct Connection;

    void Read(Connection& connection);

    int _listener;
    std::string _host;
    std::vector<std::unique_ptr<Connection>> _connections;
};

} // namespace Tolva::Testing
