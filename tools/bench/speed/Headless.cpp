#include "bench/speed/Probes.h"
#include "bench/speed/Scenarios.h"
#include "bench/speed/Tourist.h"
#include "data/tables/GameDataManager.h"
#include "drive/Driver.h"
#include "framework/Global.h"
#include "platform/core/Runtime.h"
#include "platform/scene/Scene.h"

namespace Tolva::Bench {
namespace {

constexpr int VisitsInRound = 5;
constexpr int LevelsInVisit = 2;
constexpr int Rounds = 20;
/// Containers keep the room that they once needed, which moves the heap by a few blocks. A leak of a
/// hundred bytes a level would exceed this.
constexpr double HeapSlackKiB = 16;

/// Ten levels from all over the campaign, entered from the lobby and from each other; ends in the lobby.
void PlayRound(Tourist& tourist, int seed) {
    const int spacing = Global::GameDataMgr().MAX_LEVEL() / VisitsInRound;
    for (int visit = 1; visit <= VisitsInRound; ++visit) {
        tourist.JumpTo(visit * spacing - LevelsInVisit - 1);
        for (int level = 0; level < LevelsInVisit; ++level) {
            Platform::GameRandom() = Platform::Random(seed);
            tourist.StartLevel();
            tourist.FinishLevel();
        }
    }
    tourist.GoToLobby();
}

} // namespace

Figures MeasureHeadless() {
    Drive::Driver driver;
    driver.SetRecordingEvents(false);
    Tourist tourist(driver);

    // The screens between the levels are nearly free, and would flatter the figure.
    double gameSeconds = 0;
    double cpuSeconds = 0;
    for (int level = 1; level <= Global::GameDataMgr().MAX_LEVEL(); ++level) {
        tourist.StartLevel();
        const double gameStart = Platform::TheClock().RealTime();
        const double cpuStart = ThreadMilliseconds();
        tourist.FinishLevel();
        cpuSeconds += (ThreadMilliseconds() - cpuStart) / 1000;
        gameSeconds += Platform::TheClock().RealTime() - gameStart;
    }
    return {
        {"Headless: whole games against real time, the bot's thinking included", gameSeconds / cpuSeconds,
         "times", 500, Figure::Goal::AtLeast},
        {"Headless: peak resident memory over the campaign",
         static_cast<double>(PeakResidentBytes()) / BytesPerMiB, "MiB", 40},
    };
}

Figures MeasureGrowth() {
    Drive::Driver driver;
    driver.SetRecordingEvents(false);
    Tourist tourist(driver);

    // A level's retired objects are kept until the next is built, so both readings follow the same game.
    PlayRound(tourist, Rounds);
    const std::int64_t heap = HeapBytes();
    const int objects = Platform::TheScene().CountObjects();
    for (int round = 2; round <= Rounds; ++round) {
        PlayRound(tourist, round);
    }
    return {
        {"From the 10th to the 200th level: growth of the heap",
         static_cast<double>(HeapBytes() - heap) / BytesPerKiB, "KiB", HeapSlackKiB},
        {"From the 10th to the 200th level: growth of live objects",
         static_cast<double>(Platform::TheScene().CountObjects() - objects), "", 0},
    };
}

} // namespace Tolva::Bench
