#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tolva::Platform {

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// Reads "2026-03-05T12:00:00Z"; empty for anything else.
std::optional<UtcTime> ParseUtc(std::string_view text);

/// Writes the form that `ParseUtc` reads, to the second.
std::string FormatUtc(UtcTime time);

/// Game time and the wall clock. Durations are seconds.
class Clock {
public:
    static constexpr float FixedStep = 1.0F / 60;

    /// With a start time the wall clock advances with the frames; without one it is the system's.
    explicit Clock(std::optional<UtcTime> start) : _utcStart(start) {}

    /// The length of this frame in game time: scaled, capped after a stall, and 0 while paused.
    float DeltaTime() const { return _deltaTime; }
    /// The length of this frame whatever the time scale, also while paused.
    float RealDeltaTime() const { return _realDeltaTime; }
    /// The sums of the two since the start.
    double Time() const { return _time; }
    double RealTime() const { return _realTime; }
    std::int64_t FrameCount() const { return _frameCount; }

    UtcTime UtcNow() const;
    /// Moves the wall clock, as a player can in the phone's settings.
    void ShiftUtc(std::chrono::milliseconds shift) { _utcShift += shift; }

    /// Called by the runtime at the start of a frame. Gives the number of fixed steps now due.
    int BeginFrame(float elapsed, bool paused);

    float timeScale = 1;

private:
    std::optional<UtcTime> _utcStart;
    std::chrono::milliseconds _utcShift{};
    float _deltaTime = 0;
    float _realDeltaTime = 0;
    double _time = 0;
    double _realTime = 0;
    double _unsteppedTime = 0;
    std::int64_t _frameCount = 0;
};

} // namespace Tolva::Platform
