/*
 * Answers HTTP requests on a loopback port in the thread that calls Serve, with sockets that never
 * block. A connection is read until its request is complete, then the answer callback picks the
 * reply, and from then on it is only written to. Unfinished reads, full send buffers and delayed
 * replies wait for a later Serve, so a test has to call it repeatedly. The callback must be set
 * before a request is complete, since calling an empty std::function throws.
 */
#include "common/LoopbackServer.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <optional>
#include <stdexcept>

namespace Tolva::Testing {

// Owns the socket: destroying the object closes it. A copy would close the same descriptor twice,
// so copying is ruled out.
struct LoopbackServer::Connection {
    explicit Connection(int descriptor) : socket(descriptor) {}
    ~Connection() { close(socket); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Sends what the socket will take. False once the connection has served its purpose.
    bool Write() {
        // True keeps the connection, so a later Serve tries again. The time in readAt is set
        // together with the reply, before the first call.
        if (std::chrono::steady_clock::now() < readAt + reply->delay) return true;
        if (reply->isReset) {
            // A linger of zero makes the close a reset.
            const linger abort{1, 0};
            setsockopt(socket, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
            // Serve destroys the connection on false, and the close in the destructor then sends
            // the reset.
            return false;
        }
        while (sent < reply->bytes.size()) {
            // Without MSG_NOSIGNAL a client that has already gone would raise SIGPIPE and end the
            // whole test program.
            const ssize_t count = send(socket, &reply->bytes[sent], reply->bytes.size() - sent, MSG_NOSIGNAL);
            // EAGAIN means that the send buffer is full, and the next call goes on from `sent`.
            // Any other error gives the connection up.
            if (count < 0) return errno == EAGAIN;
            sent += static_cast<size_t>(count);
        }
        return reply->keepOpen;
    }

    int socket;
    std::string received;
    std::optional<WireReply> reply;
    std::chrono::steady_clock::time_point readAt;
    size_t sent = 0;
};

// "POST /sync HTTP/1.1" gives "POST /sync". A head without " HTTP/" comes back whole.
std::string WireRequest::Route() const {
    return head.substr(0, head.find(" HTTP/"));
}

WireReply WireReply::Http(int status, const std::string& body, const std::string& headers) {
    return {"HTTP/1.1 " + std::to_string(status) +
            " Status\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" + headers + "\r\n" + body};
}

LoopbackServer::LoopbackServer() : _listener(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
    // The port stays 0, so the system picks a free one. getsockname then reads it back for the
    // host name.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(_listener, generic, size) != 0 || listen(_listener, SOMAXCONN) != 0 ||
        getsockname(_listener, generic, &size) != 0) {
        throw std::runtime_error("cannot listen on loopback");
    }
    _host = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

LoopbackServer::~LoopbackServer() {
    close(_listener);
}

void LoopbackServer::Serve() {
    const int accepted = accept4(_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    // Takes at most one waiting client per call; others stay in the listen queue.
    if (accepted >= 0) _connections.push_back(std::make_unique<Connection>(accepted));

    for (auto& connection : _connections) {
        if (!connection->reply) Read(*connection);
        // The reset leaves a null entry, so the vector does not change while it is being walked.
        // The erase below removes it.
        if (connection->reply && !connection->Write()) connection.reset();
    }
    std::erase(_connections, nullptr);
}

void LoopbackServer::Read(Connection& connection) {
    std::array<char, 4096> buffer{};
    ssize_t count = 0;
    while ((count = recv(connection.socket, buffer.data(), buffer.size(), 0)) > 0) {
        connection.received.append(buffer.data(), static_cast<size_t>(count));
    }

    constexpr std::string_view HeadEnd = "\r\n\r\n";
    constexpr std::string_view LengthHeader = "Content-Length: ";
    const size_t headEnd = connection.received.find(HeadEnd);
    // Without a reply the connection stays in the reading state, and the next call parses all the
    // received bytes again from the start.
    if (headEnd == std::string::npos) return;
    const size_t bodyStart = headEnd + HeadEnd.size();
    const WireRequest request{connection.received.substr(0, bodyStart),
                              connection.received.substr(bodyStart)};
    const size_t length = request.head.find(LengthHeader);
    // With a length of 5 and 3 body bytes so far, the request has to wait. Without the header it
    // is complete where its head ends.
    if (length != std::string::npos &&
        request.body.size() < std::stoul(request.head.substr(length + LengthHeader.size()))) {
        return;
    }
    // Stored before the callback runs, so the callback finds the current request last in the list.
    requests.push_back(request);
    connection.readAt = std::chrono::steady_clock::now();
    connection.reply = answer(request);
}

} // namespace Tolva::Testing
