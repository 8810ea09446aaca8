/*
 * Sends real requests to a small server on this machine and checks how each transfer ends. Client
 * and server take turns on the test's own thread, so neither moves unless Fetch drives it.
 */
#include <gtest/gtest.h>

#include <thread>

#include "common/LoopbackServer.h"
#include "platform/net/CurlHttpClient.h"

namespace Tolva::Platform {
namespace {

using Testing::WireReply;

class CurlHttpClientTest : public testing::Test {
protected:
    HttpTransfer Fetch(const WireReply& reply, HttpRequest request = {}) {
        // The answer refers to the caller's reply, so it is good only until Fetch returns.
        server.answer = [&](const Testing::WireRequest&) { return reply; };
        if (request.url.empty()) request.url = server.Url() + "/path";
        const auto transfer = client.Send(std::move(request));
        // Send only starts the transfer; its result comes through Poll.
        EXPECT_FALSE(transfer->IsDone());
        while (client.IsWaitingForNetwork()) {
            client.Poll();
            server.Serve();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return *transfer;
    }

    Testing::LoopbackServer server;
    CurlHttpClient client;
};

// One request at the server proves that Location was not followed. Header names are matched in
// lower case, and repeated ones keep all their values in order.
TEST_F(CurlHttpClientTest, ARedirectIsAnAnswerAndIsNotFollowed) {
    const HttpTransfer transfer =
        Fetch(WireReply::Http(302, "moved", "Location: /elsewhere\r\nX-A: 1\r\nx-a: 2\r\n"));
    EXPECT_EQ(transfer.state, HttpState::Finished);
    EXPECT_EQ(transfer.response.status, 302);
    EXPECT_EQ(transfer.response.body, "moved");
    EXPECT_EQ(transfer.response.headers.at("x-a"), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(server.requests.size(), 1U);
}

// The replies are a dropped connection, a body of 2 bytes where 10 were promised, and one a single
// byte over the limit. None may pass on a partial body, and a timeout has a state of its own.
TEST_F(CurlHttpClientTest, ABrokenTransferEndsWithoutAResponse) {
    const std::string huge(CurlHttpClient::MaxBodySize + 1, ' ');
    const WireReply cutOff{"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n{}"};
    for (const WireReply& reply : {WireReply::Drop(), cutOff, WireReply::Http(200, huge)}) {
        const HttpTransfer transfer = Fetch(reply);
        EXPECT_EQ(transfer.state, HttpState::Error);
        EXPECT_EQ(transfer.response.body, "");
    }
    HttpRequest impatient;
    impatient.timeout = 0.5F;
    EXPECT_EQ(Fetch(WireReply::Silence(), impatient).state, HttpState::TimedOut);
}

// A line break in a value would start a new header, so the request fails before anything reaches
// the server.
TEST_F(CurlHttpClientTest, AHeaderCannotSmuggleInAnother) {
    HttpRequest request;
    request.headers = {{"Authorization", "Bearer a\r\nX-Evil: 1"}};
    EXPECT_EQ(Fetch(WireReply::Http(200, "{}"), request).state, HttpState::Error);
    EXPECT_TRUE(server.requests.empty());
}

TEST_F(CurlHttpClientTest, PlainHttpGoesToThisMachineOnly) {
    for (const char* url :
         {"https://game.example/sync", "http://127.0.0.1:80", "http://localhost/", "http://[::1]:8"}) {
        EXPECT_TRUE(CurlHttpClient::IsAllowedUrl(url)) << url;
    }
    // The host must match as a whole: a loopback address may be just the beginning of a longer
    // name, and localhost before an @ is a user name. Other machines on the local network are
    // refused too, and so is a URL without a scheme.
    for (const char* url :
         {"http://game.example", "http://127.0.0.1.game.example", "http://localhost@game.example",
          "http://10.0.0.1", "file:///etc/hosts", "ftp://127.0.0.1", "127.0.0.1", ""}) {
        EXPECT_FALSE(CurlHttpClient::IsAllowedUrl(url)) << url;
    }
}

} // namespace
} // namespace Tolva::Platform
