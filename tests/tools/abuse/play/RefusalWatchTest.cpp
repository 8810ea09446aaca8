// The refusals of the stand-in server and the notices that they call for: a table of what the server heard
// and answered and what the frames showed, as the auditor tells the watch of them.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "abuse/Fault.h"
#include "abuse/play/RefusalWatch.h"
#include "platform/core/Runtime.h"
#include "platform/standin/StandInServer.h"
#include "support/GameTest.h"

namespace Tolva::Testing {
namespace {

using Abuse::RefusalWatch;
using Platform::HttpRequest;
using Platform::HttpTransfer;

constexpr const char* Login = "/users/login";
constexpr const char* Push = "/sync";

/// Plays the server's part and the frames' before the watch. Nothing of the game runs meanwhile.
class Script {
public:
    /// A player whom both sides know: the disk holds the account's id.
    explicit Script(Platform::StandInServer& server) : _server(server) {
        _watch.Attach();
        _watch.KnowsAccount(true);
    }

    Script& KnowsNoAccount() {
        _watch.KnowsAccount(false);
        return *this;
    }
    Script& Send(const char* target, const std::string& token) {
        _server.sent.Emit(Request(target, token));
        return *this;
    }
    Script& Answer(const char* target, const std::string& token, int status,
                   const Json& body = Json::object()) {
        HttpTransfer transfer{Request(target, token), Platform::HttpState::Finished};
        transfer.response = {status, {}, body.dump()};
        _server.answered.Emit(transfer);
        return *this;
    }
    /// A login that succeeds, for a player whom the server has known for a while.
    Script& LogIn() {
        return Answer(Login, "", 200, {{"me", {{"created", "then"}, {"updated", "now"}}}, {"token", "new"}});
    }
    /// `seconds` of frames that show `sight`, the first of them opening or closing the notice as it says.
    Script& Frames(double seconds, RefusalWatch::Sight sight) {
        constexpr double Frame = 1.0 / 60;
        for (double elapsed = 0; elapsed < seconds; elapsed += Frame) {
            _time += Frame;
            sight.time = _time;
            _watch.AfterFrame(sight);
            sight.isNoticeOpened = sight.isNoticeClosed = false;
        }
        return *this;
    }
    Script& Free(double seconds) { return Frames(seconds, {.canNoticeOpen = true}); }
    Script& Notice() { return Frames(1, {.isNoticeOpened = true}).Frames(1, {.isNoticeClosed = true}); }

private:
    static HttpRequest Request(const char* target, const std::string& token) {
        HttpRequest request{Platform::HttpMethod::Post, std::string("https://server.invalid") + target};
        request.headers = {{"Authorization", "Bearer " + token}};
        return request;
    }

    Platform::StandInServer& _server;
    Abuse::Tally _tally;
    RefusalWatch _watch{_tally};
    double _time = 0;
};

struct Case {
    const char* name;
    std::function<void(Script&)> play;
    /// The fault's text contains this; none when all is well.
    std::optional<std::string> fault;
};

const Case Cases[] = {
    {"ARefusalHasItsNotice",
     [](Script& script) { script.Answer(Push, "a", 401).Free(1).Notice().Free(30); },
     {}},
    {"TheRequestsOnTheirWayWithTheTokenShareIt",
     [](Script& script) {
         script.Send(Push, "a")
             .Send(Push, "a")
             .Answer(Push, "a", 401)
             .Answer(Push, "a", 401)
             .Notice()
             .Free(30);
     },
     {}},
    {"NothingCarriesTheRefusedTokenAgain",
     [](Script& script) { script.Answer(Push, "a", 401).Notice().Send(Login, "a").Free(1); },
     "carried the token a after a 401 had refused it"},
    {"OneTokenGivesOneNotice",
     [](Script& script) { script.Answer(Push, "a", 401).Notice().Answer(Push, "a", 401).Notice(); },
     "a second notice"},
    {"ANoticeThatAnotherDialogReplacedMayComeAgain",
     [](Script& script) {
         script.Answer(Push, "a", 401).Frames(1, {.isNoticeOpened = true});
         script.Frames(1, {.isNoticeClosed = true, .isDialogUp = true}).Notice();
     },
     {}},
    {"ARefusalWithoutANoticeFails", [](Script& script) { script.Answer(Push, "a", 401).Free(25); },
     "the refusal of the token a has had no notice"},
    {"ItWaitsWhileSomethingKeepsTheNoticeBack",
     [](Script& script) { script.Answer(Push, "a", 401).Frames(60, {}).Free(5).Notice(); },
     {}},
    {"ALoginThatSucceedsEndsIt", [](Script& script) { script.Answer(Push, "a", 401).LogIn().Free(30); }, {}},
    {"ThenANoticeIsOneTooMany",
     [](Script& script) { script.Answer(Push, "a", 401).LogIn().Free(1).Notice(); },
     "after a login that succeeded had ended the refusal"},
    {"EvenInTheFrameOfThatLogin", [](Script& script) { script.Answer(Push, "a", 401).LogIn().Notice(); },
     "after a login that succeeded had ended the refusal"},
    {"ARefusedLoginIsARefusalOfItsOwn",
     [](Script& script) { script.Answer(Push, "a", 401).Notice().Answer(Login, "", 401).Notice().Free(30); },
     {}},
    {"WhoseNoticeMustCome",
     [](Script& script) { script.Answer(Push, "a", 401).Notice().Answer(Login, "", 401).Free(25); },
     "the refusal of a login has had no notice"},
    {"ALoginWhenTheNetworkReturnsThatMeetsThePlayerMayLeadToTheNotice",
     [](Script& script) {
         script.Answer(Login, "", 200, {{"me", {{"created", "now"}, {"updated", "now"}}}, {"token", "new"}});
         script.Notice().Free(30);
     },
     {}},
    {"ButNeedNot",
     [](Script& script) {
         script.Answer(Login, "", 200, {{"me", {{"created", "now"}, {"updated", "now"}}}, {"token", "new"}});
         script.Free(30);
     },
     {}},
    {"SoMayOneThatMeetsADeviceThatKnowsNoAccount",
     [](Script& script) { script.KnowsNoAccount().LogIn().Notice().Free(30); },
     {}},
    {"ButNotOneThatKnowsIt", [](Script& script) { script.LogIn().Free(1).Notice(); }, "a second notice"},
    {"TheNoticeNeverOpensInALevel",
     [](Script& script) {
         script.Answer(Push, "a", 401).Frames(1, {.isNoticeOpened = true, .isInLevel = true});
     },
     "opened in a level"},
    {"NorOverAPopupThatGrants",
     [](Script& script) {
         script.Answer(Push, "a", 401).Frames(1, {.isNoticeOpened = true, .grantPopup = "EffShopClamWidget"});
     },
     "opened over EffShopClamWidget"},
    {"TheTitleMayNotRestWithNothingToPress",
     [](Script& script) { script.Frames(16, {.isTitleStuck = true}); }, "the title has rested"},
    {"ForAMomentItMay",
     [](Script& script) {
         script.Frames(12, {.isTitleStuck = true}).Free(1).Frames(12, {.isTitleStuck = true});
     },
     {}},
};

void PrintTo(const Case& script, std::ostream* out) {
    *out << script.name;
}

class RefusalWatchTest : public GameTest, public testing::WithParamInterface<Case> {};

TEST_P(RefusalWatchTest, JudgesWhatTheServerAndTheFramesTell) {
    // A player whom both sides know.
    Do("until page LobbyPage");
    auto* server = dynamic_cast<Platform::StandInServer*>(Platform::Runtime::Find<Platform::HttpClient>());
    ASSERT_TRUE(server);
    Script script(*server);
    const auto& [name, play, fault] = GetParam();
    try {
        play(script);
        EXPECT_FALSE(fault) << "no fault, where one was expected: " << *fault;
    } catch (const Abuse::Fault& found) {
        ASSERT_TRUE(fault) << found.what();
        EXPECT_NE(std::string_view(found.what()).find(*fault), std::string_view::npos) << found.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Refusals, RefusalWatchTest, testing::ValuesIn(Cases),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
} // namespace Tolva::Testing
