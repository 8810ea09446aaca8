// Device and server must come to agree: a table of frames, each what the device and the server hold and
// whether anything kept them apart.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "abuse/Fault.h"
#include "abuse/play/AgreementWatch.h"

namespace Tolva::Abuse {
namespace {

// Every frame holds this on the device; only the server's record varies. It differs from Server in
// level and jewels, and Agree passes it as the record too.
const Holdings Device{.level = 3, .jewels = 850};
const Holdings Server{.level = 2, .jewels = 826};

// Plays one case against one watch, each call returning the object so that a case reads as a
// chain. Time and the last push wait carry over from call to call, and a Fault thrown by the watch
// ends the chain where it stands.
class Frames {
public:
    /// `seconds` of frames in which the server holds `record`.
    Frames& Show(double seconds, const Holdings& record, bool isFree, bool isPushDue = false) {
        constexpr double Frame = 1.0 / 60;
        // Rounding in the sum may add or drop a frame, so the cases stay at least a second, some
        // 60 frames, off the limit they probe.
        for (double elapsed = 0; elapsed < seconds; elapsed += Frame) {
            _time += Frame;
            // The exchanges clear both flags as they are read, so only the first frame of a
            // stretch reports the event, while the push wait is repeated in each frame until
            // another call changes it.
            _watch.AfterFrame({.held = Device,
                               .record = record,
                               .isFree = isFree,
                               .isPushDue = isPushDue,
                               .hasPushFailed = std::exchange(_hasPushFailed, false),
                               .hasConnectionReturned = std::exchange(_hasConnectionReturned, false),
                               .pushWait = _pushWait,
                               .time = _time});
        }
        return *this;
    }
    /// A push fails in the next frame, the `failures`th in a row.
    Frames& PushFails(int failures) {
        // Nothing reaches the watch yet: the failure stays pending until the next Show plays a
        // frame.
        _hasPushFailed = true;
        _pushWait = AgreementWatch::PushWaitAfter(failures);
        return *this;
    }
    /// The network comes back in the next frame: the game asks at once, and its wait starts over.
    Frames& ConnectionReturns() {
        _hasConnectionReturned = true;
        _pushWait = 0;
        return *this;
    }
    // No push is due here, so the long Patience applies and not PushPatience.
    Frames& Apart(double seconds, bool isFree = true) { return Show(seconds, Server, isFree); }
    /// The device holds what it has not pushed yet, and may push it.
    Frames& AheadOfTheServer(double seconds) { return Show(seconds, Server, true, true); }
    Frames& Agree() { return Show(1, Device, true); }

private:
    AgreementWatch _watch;
    double _time = 0;
    bool _hasPushFailed = false;
    bool _hasConnectionReturned = false;
    double _pushWait = 0;
};

struct Case {
    const char* name;
    std::function<void(Frames&)> play;
    /// The fault's text begins so; none when all is well.
    std::optional<std::string> fault;
};

constexpr double Patience = AgreementWatch::Patience;
constexpr double PushPatience = AgreementWatch::PushPatience;

const Case Cases[] = {
    {"ApartForLongWhileNothingKeepsThemSoFails", [](Frames& frames) { frames.Apart(Patience + 1); },
     "device and server have stayed apart"},
    {"AgreeingStartsTheCountAgain",
     [](Frames& frames) { frames.Apart(Patience - 10).Agree().Apart(Patience - 10); },
     {}},
    {"WhatKeepsThemApartDoesNotCount",
     [](Frames& frames) { frames.Apart(Patience - 10).Apart(1000, false).Apart(5); },
     {}},
    {"APushThatIsDueComesSooner", [](Frames& frames) { frames.AheadOfTheServer(PushPatience + 1); },
     "device and server have stayed apart for 30 s"},
    {"ButNeedNotComeWhileAPullMayBeWanted",
     [](Frames& frames) { frames.AheadOfTheServer(PushPatience - 5).Apart(20).AheadOfTheServer(20); },
     {}},
    {"APushThatFailedIsAskedAgainAfterItsWait",
     [](Frames& frames) { frames.AheadOfTheServer(20).PushFails(1).AheadOfTheServer(PushPatience + 9); },
     {}},
    {"ButNoLater", [](Frames& frames) { frames.PushFails(1).AheadOfTheServer(PushPatience + 11); },
     "device and server have stayed apart for 40 s"},
    {"AndTheWaitDoublesWithEachFailure",
     [](Frames& frames) {
         // The waits are 10, 20 and 40 s. Each failure starts the count again, so the 69 s of the
         // last stretch stay below 30 + 40; with a wait still at 20 s they would pass the limit of
         // 50.
         frames.PushFails(1).AheadOfTheServer(12).PushFails(2).AheadOfTheServer(22).PushFails(3);
         frames.AheadOfTheServer(PushPatience + 39);
     },
     {}},
    {"TheConnectionsReturnGivesThePushItsTimeAgain",
     [](Frames& frames) {
         // After a fourth failure the wait is 80 s, so 60 s pass. The return must also restart the
         // count, or 60 + 29 s would exceed the 30 s left without a wait.
         frames.PushFails(4).AheadOfTheServer(60).Apart(1, false).ConnectionReturns();
         frames.AheadOfTheServer(PushPatience - 1);
     },
     {}},
    {"ButOnlyItsTime",
     [](Frames& frames) {
         // With the wait gone the limit falls from 110 s to 30 s, which 31 s exceed.
         frames.PushFails(4).AheadOfTheServer(60).ConnectionReturns().AheadOfTheServer(PushPatience + 1);
     },
     "device and server have stayed apart for 30 s"},
    {"NorDoesItEndTheCount", [](Frames& frames) { frames.Apart(Patience - 10).Apart(1000, false).Apart(20); },
     "device and server have stayed apart"},
};

// GoogleTest finds this by argument lookup and would otherwise print the bytes of the struct.
void PrintTo(const Case& frames, std::ostream* out) {
    *out << frames.name;
}

class AgreementWatchTest : public testing::TestWithParam<Case> {};

TEST_P(AgreementWatchTest, JudgesTheFrames) {
    Frames frames;
    const auto& [name, play, fault] = GetParam();
    try {
        play(frames);
        EXPECT_FALSE(fault) << "no fault, where one was expected: " << *fault;
    } catch (const Fault& found) {
        // An assertion that returns, since the next line dereferences the optional.
        ASSERT_TRUE(fault) << found.what();
        EXPECT_TRUE(std::string_view(found.what()).starts_with(*fault)) << found.what();
    }
}

// The names become parts of test names, so they must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Frames, AgreementWatchTest, testing::ValuesIn(Cases),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
} // namespace Tolva::Abuse
