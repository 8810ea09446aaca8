/*
 * Measures the real game as it is drawn, once for a single costly move and once for all levels in
 * a row. The Record functions drive a game under a FrameMeter and return its frames;
 * RecordRepeatedly runs them several times and merges the timings. The Measure functions then pick
 * frames with a filter, such as level starts or reshuffles, and reduce them to figures with their
 * targets.
 */
#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "bench/speed/FrameMeter.h"
#include "bench/speed/Probes.h"
#include "bench/speed/Scenarios.h"
#include "bench/speed/Tourist.h"
#include "common/TempFolder.h"
#include "data/tables/GameDataManager.h"
#include "drive/Driver.h"
#include "drive/levels/LevelSketch.h"
#include "framework/GameManager.h"
#include "framework/Global.h"

namespace Tolva::Bench {
namespace {

using enum E_EngineState;
using Filter = std::function<bool(const FrameSample&)>;

// In frames.
constexpr int OneSecond = 60;

// The middle row holds the two R side by side, in columns 3 and 4 counted from 0. RecordRainbows
// swipes exactly these cells, so the two have to change together.
constexpr const char* RainbowBoard =
    "?+gen ?+gen ?+gen ?+gen ?+gen ?+gen ?+gen ?+gen ?+gen / ? ? ? ? ? ? ? ? ? / ? ? ? ? ? ? ? ? ? /"
    "? ? ? ? ? ? ? ? ? / ? ? ? R R ? ? ? ? / ? ? ? ? ? ? ? ? ? /"
    "? ? ? ? ? ? ? ? ? / ? ? ? ? ? ? ? ? ? / ? ? ? ? ? ? ? ? ?";

// The counting presentation supplies the renderer that FrameMeter draws with. The empty data
// folder keeps saved progress of another run out of this one.
Drive::DriverOptions DrawnGame(const TempFolder& data) {
    Drive::DriverOptions options;
    options.presentation = Platform::Presentation::Counting;
    options.game.dataFolder = data.Path();
    return options;
}

/// From the swap until the board is at rest again and the praise has gone.
Recording RecordRainbows() {
    // Both folders are declared before the driver, so they are still there when the game shuts
    // down.
    const TempFolder data;
    const TempFolder overlay;
    // Goals of 999 are far beyond what one swap collects, so the level does not end and its finale
    // stays out of the recording.
    overlay.Write("LevelDatas/1.json",
                  Drive::LevelSketch{.board = RainbowBoard, .goals = "BA.C1:999-BA.C2:999"}.ToJson(1));
    Drive::DriverOptions options = DrawnGame(data);
    options.game.overlayFolder = overlay.Path();
    Drive::Driver driver(options);
    driver.SetRecordingEvents(false);
    FrameMeter meter(driver);
    Tourist(driver).StartLevel();
    driver.Frames(OneSecond);

    // Drops the frames of starting up and opening the level; the recording begins with the swipe.
    meter.frames.clear();
    Drive::BoardPlayer player(driver);
    player.Swipe({3, 4}, {4, 4});
    // The board is at rest when the swipe is made, so waiting for COMBINE first keeps Settle from
    // taking that for the end of the move.
    player.UntilState({COMBINE});
    player.Settle();
    driver.Frames(2 * OneSecond);
    return meter.frames;
}

/// Opens and closes the popups that playing does not lead to.
void VisitLobbyPopups(Drive::Driver& driver) {
    for (const char* button : {"/Settings", "/Jewels/Add"}) {
        driver.Press("LobbyWidget", button);
        driver.Frames(OneSecond);
        driver.Back();
    }
}

// Plays all levels in order within one game, so that what piles up from level to level, such as
// textures held, shows in the frames.
Recording RecordCampaign() {
    const TempFolder data;
    Drive::Driver driver(DrawnGame(data));
    driver.SetRecordingEvents(false);
    FrameMeter meter(driver);
    Tourist tourist(driver);
    tourist.GoToLobby();
    VisitLobbyPopups(driver);

    for (int level = 1; level <= Global::GameDataMgr().MAX_LEVEL(); ++level) {
        tourist.StartLevel();
        // Few games come to a reshuffle of themselves.
        meter.Charge([] { Global::GameMgr().StartShuffle(); });
        tourist.FinishLevel();
    }
    tourist.GoToLobby();
    return meter.frames;
}

bool Any(const FrameSample& /*frame*/) {
    return true;
}

bool IsReshuffle(const FrameSample& frame) {
    return frame.state == SHOWINGSHUFFLESLIDE || frame.state == SHUFFLE;
}

/// The board is in play, with no popup over it.
bool IsPlay(const FrameSample& frame) {
    // A level start is left out because loading is expected there, and the two states because
    // popups follow them.
    return frame.isInLevel && !frame.isLevelStart && frame.state != END && frame.state != OUTOFMOVE;
}

/// The greatest `field` among the chosen frames, of which there must be some.
template <class Field>
double Worst(const Recording& frames, const Filter& isChosen, Field field) {
    // Stays empty until a frame is chosen. A filter that matches nothing thus throws, where a
    // worst of 0 would pass for a target met.
    std::optional<double> worst;
    for (const FrameSample& frame : frames) {
        if (isChosen(frame)) worst = std::max(worst.value_or(0), static_cast<double>(frame.*field));
    }
    if (!worst) throw std::runtime_error("the game never came to what was to be measured");
    return *worst;
}

double WorstTime(const Recording& frames, const Filter& isChosen) {
    return Worst(frames, isChosen, &FrameSample::milliseconds);
}

// Takes its own copy, since nth_element reorders the frames. Of 1000 frames, 99 percent is index
// 990 in ascending order, the tenth slowest. The recording must not be empty and `percent` must be
// below 100.
double TimePercentile(Recording frames, size_t percent) {
    const auto rank = frames.begin() + static_cast<std::ptrdiff_t>(frames.size() * percent / 100);
    std::ranges::nth_element(frames, rank, {}, &FrameSample::milliseconds);
    return rank->milliseconds;
}

// A sum over the frames of play, unlike the worst cases above: a single read anywhere misses the
// target of 0.
double ReadsDuringPlay(const Recording& frames) {
    int reads = 0;
    for (const FrameSample& frame : frames) reads += IsPlay(frame) ? frame.fileReads : 0;
    return reads;
}

} // namespace

Figures MeasureRainbows() {
    const Recording frames = RecordRepeatedly(RecordRainbows);
    return {
        {"Two rainbows: worst frame", WorstTime(frames, Any), "ms", 1},
        {"Two rainbows: most draw calls", Worst(frames, Any, &FrameSample::drawCalls), "", 30},
        {"Two rainbows: reads from disk", ReadsDuringPlay(frames), "", 0},
    };
}

// The filters are plain functions or flags of FrameSample, which std::function calls alike. Rows
// without a target are reported without a verdict.
Figures MeasureCampaign() {
    const Recording frames = RecordRepeatedly(RecordCampaign);
    return {
        {"Campaign: frames drawn", static_cast<double>(frames.size())},
        {"Campaign: median frame", TimePercentile(frames, 50), "ms"},
        {"Campaign: 99th percentile of the frames", TimePercentile(frames, 99), "ms", 1},
        {"Campaign: worst frame of a level start", WorstTime(frames, &FrameSample::isLevelStart), "ms", 16},
        {"Campaign: worst frame of a reshuffle", WorstTime(frames, IsReshuffle), "ms", 16},
        {"Campaign: worst frame of a popup opening", WorstTime(frames, &FrameSample::isPopupOpening), "ms",
         16},
        {"Campaign: worst frame of all", WorstTime(frames, Any), "ms"},
        {"Campaign: most draw calls in a level",
         Worst(frames, &FrameSample::isInLevel, &FrameSample::drawCalls), "", 30},
        {"Campaign: reads from disk during play", ReadsDuringPlay(frames), "", 0},
        {"Campaign: most textures held during a level, with mipmaps",
         Worst(frames, &FrameSample::isInLevel, &FrameSample::textureBytes) / BytesPerMiB, "MiB", 96},
    };
}

} // namespace Tolva::Bench
