// What a login or a failed pull leaves owed is asked again: a table of the requests that the stand-in server
// heard and how they ended, and of the frames in which nothing kept the next pull back.

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>

#include "abuse/Fault.h"
#include "abuse/play/PullWatch.h"
#include "platform/core/Runtime.h"
#include "platform/standin/StandInServer.h"
#include "support/GameTest.h"

namespace Tolva::Testing {
namespace {

using Abuse::PullWatch;
using Platform::HttpMethod;
using Platform::HttpState;

/// Plays the server's part and the frames' before the watch. Nothing of the game runs meanwhile.
class Pulls {
public:
    /// After a login that found an account that the server has known for a while, and the pull that it
    /// owes on its way.
    explicit Pulls(Platform::StandInServer& server) : _server(server), _time(Platform::TheClock().Time()) {
        _watch.Attach();
        LogsIn().Sent();
    }

    /// A pull that ends so: answered with `status`, or lost on its way.
    Pulls& Ends(HttpState state, int status = 0) {
        Platform::HttpTransfer transfer{Pull(), state};
        transfer.response.status = status;
        _server.sent.Emit(transfer.request);
        _server.Completed.Emit(transfer);
        return *this;
    }
    Pulls& TimesOut() { return Ends(HttpState::TimedOut); }
    Pulls& Sent() {
        _server.sent.Emit(Pull());
        return *this;
    }
    Pulls& Pushed() {
        _server.sent.Emit({HttpMethod::Post, "https://server.invalid/sync"});
        return *this;
    }
    /// A login that succeeds, for an account that the server has known for a while, or one that it has just
    /// made.
    Pulls& LogsIn(bool isAccountNew = false) {
        Platform::HttpTransfer transfer{{HttpMethod::Post, "https://server.invalid/users/login"},
                                        HttpState::Finished};
        const Json me = {{"created", "then"}, {"updated", isAccountNew ? "then" : "now"}};
        transfer.response = {200, {}, Json{{"me", me}}.dump()};
        _server.sent.Emit(transfer.request);
        _server.Completed.Emit(transfer);
        return *this;
    }
    /// `seconds` of frames that show `sight`, free for a pull unless it says otherwise.
    Pulls& Frames(double seconds, PullWatch::Sight sight = {.isFree = true}) {
        constexpr double Frame = 1.0 / 60;
        for (double elapsed = 0; elapsed < seconds; elapsed += Frame) {
            _time += Frame;
            sight.time = _time;
            _watch.AfterFrame(sight);
        }
        return *this;
    }
    Pulls& Busy(double seconds) { return Frames(seconds, {}); }
    Pulls& NetworkReturns() {
        _watch.NetworkReturned();
        return *this;
    }

private:
    static Platform::HttpRequest Pull() { return {HttpMethod::Get, "https://server.invalid/sync?data=me"}; }

    Platform::StandInServer& _server;
    Abuse::Tally _tally;
    PullWatch _watch{_tally};
    double _time;
};

struct Case {
    const char* name;
    std::function<void(Pulls&)> play;
    /// The fault's text contains this; none when all is well.
    std::optional<std::string> fault;
};

constexpr double Patience = PullWatch::Patience;
const PullWatch::Sight InALevel{.isLevelAhead = true};

const Case Cases[] = {
    {"AFailedPullIsAskedAgainAfterItsWait",
     [](Pulls& pulls) { pulls.TimesOut().Frames(12).Sent().Frames(60); },
     {}},
    {"ItMayNotStayAway", [](Pulls& pulls) { pulls.TimesOut().Frames(10 + Patience + 1); },
     "what a pull that failed left owed has not been asked again"},
    {"NorLeaveBeforeItsWaitIsOver", [](Pulls& pulls) { pulls.TimesOut().Frames(5).Sent().Frames(1); },
     "before its wait of 10 s was over"},
    {"TheWaitDoublesWithEachFailure",
     [](Pulls& pulls) {
         pulls.Ends(HttpState::Finished, 500).Frames(11).TimesOut().Frames(15).Sent().Frames(1);
     },
     "before its wait of 20 s was over"},
    {"ANetworkThatReturnsAsksAtOnce",
     [](Pulls& pulls) { pulls.TimesOut().Frames(2).NetworkReturns().Sent(); },
     {}},
    {"APushCarriesTheLocalRecordInstead",
     [](Pulls& pulls) { pulls.TimesOut().Frames(2).Pushed().Frames(10 + Patience + 1); },
     {}},
    {"ButAFailedPullOfAnAccountThatTheServerHasJustMadeIsNot",
     [](Pulls& pulls) { pulls.LogsIn(true).TimesOut().Frames(10 + Patience + 1); },
     {}},
    {"ALoginThatFindsAKnownAccountLeavesItsRecordOwed",
     [](Pulls& pulls) { pulls.LogsIn().Frames(Patience + 1); },
     "what a login left owed has not been asked again"},
    {"WhichALevelHoldsBack", [](Pulls& pulls) { pulls.LogsIn().Busy(300).Frames(Patience - 1).Sent(); }, {}},
    {"ButNotAnAccountThatTheServerHasJustMade", [](Pulls& pulls) { pulls.LogsIn(true).Frames(60); }, {}},
    {"APullAnsweredInALevelIsAskedAgainOnceItIsOver",
     [](Pulls& pulls) { pulls.Ends(HttpState::Finished, 200).Frames(1, InALevel).Frames(Patience + 1); },
     "what a pull answered while a level ran left owed"},
    {"UnlessDeviceAndServerAgreeAlready",
     [](Pulls& pulls) {
         pulls.Ends(HttpState::Finished, 200).Frames(1, {.isLevelAhead = true, .isAgreed = true});
         pulls.Frames(Patience + 1);
     },
     {}},
    {"ARefusalLeadsToTheTitleInstead",
     [](Pulls& pulls) { pulls.TimesOut().Frames(11).Ends(HttpState::Finished, 401).Frames(60); },
     {}},
};

void PrintTo(const Case& pulls, std::ostream* out) {
    *out << pulls.name;
}

class PullWatchTest : public GameTest, public testing::WithParamInterface<Case> {};

TEST_P(PullWatchTest, JudgesWhatTheServerAndTheFramesTell) {
    Do("until page LobbyPage");
    auto* server = dynamic_cast<Platform::StandInServer*>(Platform::Runtime::Find<Platform::HttpClient>());
    ASSERT_TRUE(server);
    Pulls pulls(*server);
    const auto& [name, play, fault] = GetParam();
    try {
        play(pulls);
        EXPECT_FALSE(fault) << "no fault, where one was expected: " << *fault;
    } catch (const Abuse::Fault& found) {
        ASSERT_TRUE(fault) << found.what();
        EXPECT_NE(std::string_view(found.what()).find(*fault), std::string_view::npos) << found.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Pulls, PullWatchTest, testing::ValuesIn(Cases),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
} // namespace Tolva::Testing
