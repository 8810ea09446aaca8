/*
 * Sends requests to a StandInServer installed as the runtime's HTTP client and checks its answers
 * and signals. Ask sends one request and runs one frame, and LogIn and TokenOf build on it to get
 * the token that later requests carry. The tests steer the server through refusedLogins and
 * answerDelay, which they set before sending.
 */
#include <nlohmann/json.hpp>

#include "platform/RuntimeTest.h"
#include "platform/standin/StandInServer.h"

namespace Tolva::Platform {
namespace {

class StandInServerTest : public RuntimeTest {
protected:
    /// Sends the request and runs the frame in which the server answers it.
    HttpTransfer Ask(HttpMethod method, std::string_view target, const std::string& token = {},
                     std::string body = {}) {
        // Names under .invalid are reserved and never resolve, so no real host can answer.
        HttpRequest request{method, "https://server.invalid" + std::string(target)};
        request.headers = {{"Authorization", "Bearer " + token}};
        request.body = std::move(body);
        request.timeout = 5;
        const auto transfer = server.Send(std::move(request));
        Frames(1);
        // Returns a copy of the transfer as it stands after one frame. With an answerDelay set it
        // may still be unfinished.
        return *transfer;
    }
    HttpTransfer LogIn(const std::string& token = {}) {
        return Ask(HttpMethod::Post, "/users/login", token, R"({"userId":0,"deviceId":"device"})");
    }
    static std::string TokenOf(const HttpTransfer& login) {
        // An answer without a token gives an empty string.
        return Json::parse(login.response.body).value("token", "");
    }

    TempFolder data;
    // Built after the folder whose path it is given. The runtime holds the server, and this is
    // only a reference to it.
    StandInServer& server = Runtime::Install<HttpClient, StandInServer>(data.Path());
};

TEST_F(StandInServerTest, ARefusedLoginChangesNeitherTheRecordNorTheToken) {
    // Each refused login uses up one of these, so two are answered with 401 and the third gets
    // through.
    server.refusedLogins = 2;
    EXPECT_EQ(LogIn().response.status, 401);
    // No record exists until a login is accepted.
    EXPECT_TRUE(server.Record().is_null());
    EXPECT_EQ(LogIn().response.status, 401);
    const HttpTransfer accepted = LogIn();
    ASSERT_EQ(accepted.response.status, 200);
    const std::string token = TokenOf(accepted);
    EXPECT_EQ(server.Record()["me"]["level"], 1);

    server.refusedLogins = 1;
    EXPECT_EQ(LogIn(token).response.status, 401);
    // The token from the accepted login must still work after a later login was refused.
    EXPECT_EQ(Ask(HttpMethod::Get, "/sync?data=me,userItems", token).response.status, 200);
    EXPECT_EQ(server.refusedLogins, 0);
}

TEST_F(StandInServerTest, TellsOfEachRequestAsItIsSentAndOfEachAnswerAsItArrives) {
    std::vector<std::string> heard;
    server.sent.Connect(*this, [&](const HttpRequest& request) { heard.emplace_back(request.Target()); });
    server.answered.Connect(*this, [&](const HttpTransfer& transfer) {
        heard.push_back(std::to_string(transfer.response.status));
    });
    server.Completed.Connect(*this,
                             [&](const HttpTransfer& /*transfer*/) { heard.emplace_back("completed"); });

    const std::string token = TokenOf(LogIn());
    Ask(HttpMethod::Get, "/sync?data=me,userItems", "stale");
    // A timed-out answer never reaches the game.
    server.answerDelay = 1000;
    Ask(HttpMethod::Get, "/sync?data=me,userItems", token);
    // The request gives up after its 5 seconds, long before the delayed answer is due. It is
    // therefore heard as sent and completed, with no status between.
    Frames(400);
    EXPECT_EQ(heard, (std::vector<std::string>{"/users/login", "200", "completed", "/sync?data=me,userItems",
                                               "401", "completed", "/sync?data=me,userItems", "completed"}));
}

TEST_F(StandInServerTest, SaysWhichRequestItHasCarriedOutAndHoldsTheAnswerTo) {
    const std::string token = TokenOf(LogIn());
    const auto isPull = [](const HttpRequest& request) { return request.method == HttpMethod::Get; };
    server.answerDelay = 3;
    HttpRequest request{HttpMethod::Get, "https://server.invalid/sync?data=me,userItems"};
    request.headers = {{"Authorization", "Bearer " + token}};
    const auto pull = server.Send(std::move(request));
    // A request reaches the server in the frame after it was sent. From then on its answer is held
    // for the three frames of answerDelay.
    EXPECT_FALSE(server.IsHolding(isPull)) << "not yet arrived";
    Frames(1);
    EXPECT_TRUE(server.IsHolding(isPull));
    // The condition is tested against the held request itself, so asking for a POST finds nothing.
    EXPECT_FALSE(server.IsHolding([](const HttpRequest& held) { return held.method == HttpMethod::Post; }));
    Frames(3);
    EXPECT_EQ(pull->state, HttpState::Finished);
    EXPECT_FALSE(server.IsHolding(isPull));
}

} // namespace
} // namespace Tolva::Platform
