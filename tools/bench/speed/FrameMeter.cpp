/*
 * Records a sample for each frame that a driver runs, with its time, draw calls, file reads and
 * what the game was doing. The constructor hooks into the driver: the start of a frame notes the
 * clock and the read count, and its end draws, takes the differences and labels the sample.
 * RecordRepeatedly repeats a whole recording in worker processes and keeps the fastest time of
 * each frame.
 */
#include "bench/speed/FrameMeter.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "bench/speed/Probes.h"
#include "common/TempFolder.h"
#include "drive/Driver.h"
#include "drive/Workers.h"
#include "framework/Constants.h"
#include "framework/GameManager.h"
#include "framework/Global.h"
#include "framework/page/PageManager.h"
#include "platform/core/Files.h"
#include "platform/core/Runtime.h"
#include "platform/render/SceneRenderer.h"

namespace Tolva::Bench {
namespace {

constexpr int OpeningFrames = 30;
constexpr int Repeats = 3;

} // namespace

// Takes both of the driver's hooks, so a driver serves one meter at a time. They hold `this`,
// which is why the destructor clears them and the driver has to outlive the meter.
FrameMeter::FrameMeter(Drive::Driver& driver) : _driver(driver) {
    _driver.beforeFrame = [this] {
        _readsAtStart = FileReads();
        _startTime = ThreadMilliseconds();
    };
    _driver.afterFrame = [this] { Finish(); };
}

FrameMeter::~FrameMeter() {
    _driver.beforeFrame = nullptr;
    _driver.afterFrame = nullptr;
}

// For work done between frames, which the hooks do not see. Its time goes to the next frame to
// finish: 5 ms charged before a frame of 2 ms gives a sample of 7 ms, and the one after starts
// from 0 again.
void FrameMeter::Charge(const std::function<void()>& work) {
    const double start = ThreadMilliseconds();
    work();
    _charged += ThreadMilliseconds() - start;
}

void FrameMeter::Finish() {
    auto& renderer = Platform::Runtime::Get<Platform::SceneRenderer>();
    renderer.Draw();
    // Taken after drawing but before the sample is stored and described, so the meter's own work
    // is not timed.
    const double spent = ThreadMilliseconds() - _startTime;

    Describe(frames.emplace_back(FrameSample{.milliseconds = spent + std::exchange(_charged, 0),
                                             .textureBytes = Platform::Texture::TotalBytes(),
                                             .drawCalls = renderer.DrawCalls(),
                                             .fileReads = static_cast<int>(FileReads() - _readsAtStart)}));
}

void FrameMeter::Describe(FrameSample& frame) {
    frame.level = Global::GameMgr().CurrentLevel;
    frame.state = Global::GameMgr().GetEngineState();
    frame.isInLevel = _driver.Page() == Constants::INGAME_PAGE_NAME && !Global::PageMgr().IsTransitioning();

    // The order matters: while the start popup shows, the level counts as starting even if the
    // state is still USERTURN. The flag then holds until the player's first turn.
    if (frame.state == E_EngineState::USERTURN) _isLevelStarting = false;
    if (_driver.IsShowing("GameStartPopupWidget")) _isLevelStarting = true;
    frame.isLevelStart = _isLevelStarting;

    const std::vector<std::string> before = std::exchange(_widgets, _driver.Widgets());
    const auto isNew = [&](const std::string& widget) { return std::ranges::count(before, widget) == 0; };
    // A widget that was not there a frame ago marks this frame and the next 29 as opening, and
    // another one restarts the count. Widgets are compared by name, so a second one of the same
    // name does not count as new.
    _openingFramesLeft =
        std::ranges::any_of(_widgets, isNew) ? OpeningFrames : std::max(_openingFramesLeft - 1, 0);
    frame.isPopupOpening = _openingFramesLeft > 0;
}

Recording RecordRepeatedly(const std::function<Recording()>& record) {
    const TempFolder folder;
    // One run at a time, so that they do not compete for the processor. The frames go through a
    // file, as a worker's text must fit a pipe's buffer; the text is just the file's name. Raw
    // bytes will do while FrameSample holds plain values without pointers.
    const auto runs = Drive::RunInWorkers(Repeats, 1, "runs", [&](int index) {
        const Recording frames = record();
        const std::string name = std::to_string(index);
        folder.Write(name,
                     {reinterpret_cast<const char*>(frames.data()), frames.size() * sizeof(FrameSample)});
        return name;
    });

    Recording best;
    for (const Drive::WorkResult& run : runs) {
        if (!run.succeeded) throw std::runtime_error(run.text);
        const std::string bytes = Platform::ReadFile(folder.Path() / run.text).value_or("");
        Recording frames(bytes.size() / sizeof(FrameSample));
        std::memcpy(frames.data(), bytes.data(), frames.size() * sizeof(FrameSample));
        if (best.empty()) best = frames;
        // Frames are matched by their index, which makes sense only if all runs went through the
        // same ones.
        if (frames.size() != best.size()) throw std::runtime_error("the game did not repeat itself");
        for (size_t i = 0; i < best.size(); ++i) {
            // Times of 4.1, 3.8 and 9.0 ms for a frame give 3.8, so a disturbance in one run drops
            // out. The other fields stay those of the first run.
            best[i].milliseconds = std::min(best[i].milliseconds, frames[i].milliseconds);
        }
    }
    return best;
}

} // namespace Tolva::Bench
