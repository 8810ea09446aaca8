#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/E_EngineState.h"

namespace Tolva::Drive {
class Driver;
}

namespace Tolva::Bench {

/// What one drawn frame cost, and what the game was doing in it.
struct FrameSample {
    double milliseconds = 0; ///< CPU time of the update and the batching
    std::int64_t textureBytes = 0;
    int drawCalls = 0;
    int fileReads = 0;
    int level = 0;
    E_EngineState state = E_EngineState::STANDBY;
    bool isInLevel = false;      ///< on the level's page, which has been entered
    bool isLevelStart = false;   ///< between the start popup and the player's first turn
    bool isPopupOpening = false; ///< within half a second of any widget's appearance
};

using Recording = std::vector<FrameSample>;

/// Draws every frame that the driver runs, and records it. What the driver and the bot do between frames
/// is left out.
class FrameMeter {
public:
    /// The driver's game must have a display.
    explicit FrameMeter(Drive::Driver& driver);
    ~FrameMeter();
    FrameMeter(const FrameMeter&) = delete;
    FrameMeter& operator=(const FrameMeter&) = delete;

    /// Does `work`, which a frame would otherwise have done, on the account of the next frame.
    void Charge(const std::function<void()>& work);

    Recording frames;

private:
    void Finish();
    void Describe(FrameSample& frame);

    Drive::Driver& _driver;
    double _startTime = 0;
    double _charged = 0;
    std::int64_t _readsAtStart = 0;
    std::vector<std::string> _widgets;
    int _openingFramesLeft = 0;
    bool _isLevelStarting = false;
};

/// Makes a recording several times, each in a fresh process, and keeps the least time of each frame. The
/// game repeats itself exactly, so what a frame costs of itself stays, and what other programs add goes.
Recording RecordRepeatedly(const std::function<Recording()>& record);

} // namespace Tolva::Bench
