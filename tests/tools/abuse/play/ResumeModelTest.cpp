// What a restart may resume from, and which records of the server the device may take: a table of visits,
// each a few frames of the model's own input.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "abuse/Fault.h"
#include "abuse/play/ResumeModel.h"

namespace Tolva::Abuse {
namespace {

/// Level, jewels and bombs; the rest is the same throughout. Lives stand aside, as the server carries none.
Holdings Held(int level, int jewels, int bombs = 1) {
    return Holdings{.level = level, .jewels = jewels} + Holdings::Of(204, bombs);
}

const Holdings Start = Held(1, 800);
const Holdings Spent = Held(1, 700);
const Holdings SpentMore = Held(1, 600);
const Holdings Won = Held(2, 650, 3);

struct Visit {
    explicit Visit(const Holdings& first) : model(first) { model.Remember(first, {}, true); }

    /// A frame that ends with `held`, whose save reaches the disk or not, in which the server took `pushed`.
    Visit& Frame(const Holdings& held, bool isOnDisk, const std::vector<Holdings>& pushed = {}) {
        model.Remember(held, pushed, isOnDisk);
        last = held;
        return *this;
    }
    Visit& Restart(bool savesFail) {
        model.Restarted(last, savesFail);
        return *this;
    }

    ResumeModel model;
    Holdings last;
};

struct Case {
    const char* name;
    std::function<void(Visit&)> play;
    /// The fault's text begins so; none when the visit is sound.
    std::optional<std::string> fault;
};

const Case Cases[] = {
    {"AFailedSaveResumesFromAnyMomentSinceTheLastOneOnDisk",
     [](Visit& visit) {
         visit.Frame(Spent, true).Frame(SpentMore, false).Frame(Won, false).Restart(true);
         EXPECT_TRUE(visit.model.Resume(SpentMore));
     },
     {}},
    {"ButNotFromOneBeforeIt",
     [](Visit& visit) {
         visit.Frame(Spent, true).Frame(SpentMore, true).Frame(Won, false).Restart(true);
         visit.model.Resume(Spent);
     },
     "the game started again with"},
    {"TheServerMayHoldOnlyWhatTheDiskHeld",
     [](Visit& visit) { visit.Frame(Spent, true).Frame(Won, false, {Won}).Restart(true); },
     "the server has taken"},
    {"ItMayHoldAStateThatACommitBetweenFramesPutOnDisk",
     [](Visit& visit) {
         // Leaving the game commits the state of the last frame, whose own commit failed.
         visit.Frame(Spent, false);
         visit.model.Committed(Spent);
         visit.Frame(SpentMore, true, {Spent}).Restart(false);
     },
     {}},
    {"ButNotOneThatNoCommitHeld",
     [](Visit& visit) {
         visit.Frame(Spent, false);
         visit.model.Committed(Start);
         visit.Frame(SpentMore, true, {Spent}).Restart(false);
     },
     "the server has taken"},
    {"APushOfACommitInTheMiddleOfAFrameIsProvenByIt",
     [](Visit& visit) {
         visit.model.Committed(Held(1, 750));
         visit.Frame(Spent, true, {Held(1, 750)}).Restart(false);
     },
     {}},
    {"ButNoLaterCommitProvesAStateThatNoneHeld",
     [](Visit& visit) { visit.Frame(Spent, false, {Held(1, 750)}).Frame(SpentMore, true).Restart(false); },
     "the server has taken {level: 1, jewels: 750"},
    {"AfterARestartTheDeviceMayTakeARecordNoOlderThanItsDisk",
     [](Visit& visit) {
         visit.Frame(Spent, true, {Spent}).Frame(Won, true, {Won}).Restart(false);
         visit.model.Resume(Won);
         EXPECT_TRUE(visit.model.TakeServerRecord(Won, Won));
         EXPECT_FALSE(visit.model.TakeServerRecord(Won, Spent));
     },
     {}},
    {"ButNeverTheRowBesideOlderItems",
     [](Visit& visit) {
         visit.Frame(Won, true, {Won}).Frame(Spent, false).Restart(true);
         visit.model.Resume(Spent);
         visit.model.TakeServerRecord(Spent, Held(2, 650, 1));
     },
     "the device has taken the server's level and jewels beside older items"},
    {"NorTheJewelsOfLivesThatTheDeviceLost",
     [](Visit& visit) {
         visit.model.BoughtLives();
         visit.Frame(Spent, false, {Spent});
         visit.model.Committed(Spent);
         visit.Frame(Spent, false).Restart(true);
         visit.model.Resume(Start);
         visit.model.TakeServerRecord(Start, Spent);
     },
     "the device took the server's"},
    {"TheShopsGiftComesOnceADay",
     [](Visit& visit) {
         visit.model.ClaimedGift(20260305);
         visit.model.ClaimedGift(20260306);
         visit.model.ClaimedGift(20260306);
     },
     "the shop's gift of 20260306 has been claimed"},
};

void PrintTo(const Case& visit, std::ostream* out) {
    *out << visit.name;
}

class ResumeModelTest : public testing::TestWithParam<Case> {};

TEST_P(ResumeModelTest, JudgesTheVisit) {
    Visit visit(Start);
    visit.last = Start;
    const auto& [name, play, fault] = GetParam();
    try {
        play(visit);
        EXPECT_FALSE(fault) << "no fault, where one was expected: " << *fault;
    } catch (const Fault& found) {
        ASSERT_TRUE(fault) << found.what();
        EXPECT_TRUE(std::string_view(found.what()).starts_with(*fault)) << found.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Visits, ResumeModelTest, testing::ValuesIn(Cases),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
} // namespace Tolva::Abuse
