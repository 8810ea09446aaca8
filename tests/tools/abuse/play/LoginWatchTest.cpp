// A failed login is asked again: a table of the logins that the stand-in server heard and how they ended,
// and of the frames in which nothing kept the next one back.

#include <functional>
#include <optional>
#include <string>

#include "abuse/Fault.h"
#include "abuse/play/LoginWatch.h"
#include "platform/core/Runtime.h"
#include "platform/standin/StandInServer.h"
#include "support/GameTest.h"

namespace Tolva::Testing {
namespace {

using Abuse::LoginWatch;
using Platform::HttpState;

/// Plays the server's part and the frames' before the watch. Nothing of the game runs meanwhile.
class Logins {
public:
    explicit Logins(Platform::StandInServer& server) : _server(server), _time(Platform::TheClock().Time()) {
        _watch.Attach();
    }

    /// A login that ends so: answered with `status`, or lost on its way.
    Logins& Ends(HttpState state, int status = 0) {
        Platform::HttpTransfer transfer{Login(), state};
        transfer.response.status = status;
        _server.sent.Emit(transfer.request);
        _server.Completed.Emit(transfer);
        return *this;
    }
    Logins& TimesOut() { return Ends(HttpState::TimedOut); }
    Logins& Sent() {
        _server.sent.Emit(Login());
        return *this;
    }
    /// `seconds` of frames, free for a login or not.
    Logins& Frames(double seconds, bool isFree = true) {
        constexpr double Frame = 1.0 / 60;
        for (double elapsed = 0; elapsed < seconds; elapsed += Frame) {
            _time += Frame;
            _watch.AfterFrame({.isFree = isFree, .time = _time});
        }
        return *this;
    }
    Logins& NetworkReturns() {
        _watch.NetworkReturned();
        return *this;
    }
    /// The network goes, for a frame, and comes back as the next login leaves, before the auditor can
    /// tell the watch of it.
    Logins& NetworkBlinks() {
        Platform::TheDevice().reachability = Platform::Reachability::NotReachable;
        Frames(1.0 / 60, false);
        Platform::TheDevice().reachability = Platform::Reachability::LocalNetwork;
        return *this;
    }

private:
    static Platform::HttpRequest Login() {
        return {Platform::HttpMethod::Post, "https://server.invalid/users/login"};
    }

    Platform::StandInServer& _server;
    Abuse::Tally _tally;
    LoginWatch _watch{_tally};
    double _time;
};

struct Case {
    const char* name;
    std::function<void(Logins&)> play;
    /// The fault's text contains this; none when all is well.
    std::optional<std::string> fault;
};

constexpr double Patience = LoginWatch::Patience;

const Case Cases[] = {
    {"AFailedLoginIsAskedAgainAfterItsWait",
     [](Logins& logins) { logins.TimesOut().Frames(20).Sent().Frames(60); },
     {}},
    {"ItMayNotStayAway", [](Logins& logins) { logins.TimesOut().Frames(10 + Patience + 1); },
     "a login that failed has not been asked again"},
    {"TheWaitDoublesWithEachFailure",
     [](Logins& logins) { logins.TimesOut().Frames(12).TimesOut().Frames(30).TimesOut().Frames(50); },
     {}},
    {"WhatKeepsItBackDoesNotCount",
     [](Logins& logins) { logins.Ends(HttpState::Finished, 500).Frames(300, false).Frames(Patience - 1); },
     {}},
    {"ALoginThatSucceedsStartsTheWaitOver",
     [](Logins& logins) {
         logins.TimesOut().Frames(12).TimesOut().Frames(25).Ends(HttpState::Finished, 200).TimesOut();
         logins.Frames(10 + Patience + 1);
     },
     "has not been asked again"},
    {"ARefusalLeadsToTheTitleInstead",
     [](Logins& logins) { logins.TimesOut().Frames(12).Ends(HttpState::Finished, 401).Frames(100); },
     {}},
    {"SoDoesANetworkThatReturns", [](Logins& logins) { logins.TimesOut().NetworkReturns().Frames(100); }, {}},
    {"NoLoginIsAskedAgainBeforeItsWaitIsOver",
     [](Logins& logins) { logins.TimesOut().Frames(8).Sent().Frames(1); }, "has been asked again"},
    {"NorBeforeTheWaitThatHasDoubled",
     [](Logins& logins) { logins.TimesOut().Frames(11).TimesOut().Frames(11).Sent().Frames(1); },
     "before its wait of 20 s was over"},
    {"ButTheNetworkThatReturnsLogsInAtOnce",
     [](Logins& logins) { logins.TimesOut().Frames(2).NetworkBlinks().Sent().Frames(1); },
     {}},
};

void PrintTo(const Case& logins, std::ostream* out) {
    *out << logins.name;
}

class LoginWatchTest : public GameTest, public testing::WithParamInterface<Case> {};

TEST_P(LoginWatchTest, JudgesWhatTheServerAndTheFramesTell) {
    Do("until page LobbyPage");
    auto* server = dynamic_cast<Platform::StandInServer*>(Platform::Runtime::Find<Platform::HttpClient>());
    ASSERT_TRUE(server);
    Logins logins(*server);
    const auto& [name, play, fault] = GetParam();
    try {
        play(logins);
        EXPECT_FALSE(fault) << "no fault, where one was expected: " << *fault;
    } catch (const Abuse::Fault& found) {
        ASSERT_TRUE(fault) << found.what();
        EXPECT_NE(std::string_view(found.what()).find(*fault), std::string_view::npos) << found.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Logins, LoginWatchTest, testing::ValuesIn(Cases),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
} // namespace Tolva::Testing
