#include "platform/core/Clock.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Format.h"

namespace Tolva::Platform {
namespace {

using namespace std::chrono;

/// The game catches up on no more than this after a stall.
constexpr float LongestFrame = 0.1F;
/// A frame this close to a whole number of steps counts as exactly that many, so that the jitter of a
/// 60 Hz display never gives a frame no step and the next one two.
constexpr float SnapTolerance = 0.002F;

float Snapped(float elapsed) {
    const float whole = std::round(elapsed / Clock::FixedStep) * Clock::FixedStep;
    return whole > 0 && std::abs(elapsed - whole) < SnapTolerance ? whole : elapsed;
}

} // namespace

std::optional<UtcTime> ParseUtc(std::string_view text) {
    constexpr std::string_view Shape = "0000-00-00T00:00:00Z";
    const auto fits = [](char c, char shape) { return shape == '0' ? c >= '0' && c <= '9' : c == shape; };
    if (!std::ranges::equal(text, Shape, fits)) return std::nullopt;

    const auto number = [&](int start, int length) {
        return ParseInt(text.substr(start, length)).value_or(0);
    };
    const year_month_day date = year(number(0, 4)) / number(5, 2) / number(8, 2);
    if (!date.ok() || number(11, 2) > 23 || number(14, 2) > 59 || number(17, 2) > 59) return std::nullopt;
    return sys_days(date) + hours(number(11, 2)) + minutes(number(14, 2)) + seconds(number(17, 2));
}

std::string FormatUtc(UtcTime time) {
    const auto midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(floor<seconds>(time - midnight));
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

UtcTime Clock::UtcNow() const {
    if (!_utcStart) return floor<milliseconds>(system_clock::now()) + _utcShift;
    return *_utcStart + round<milliseconds>(duration<double>(_realTime)) + _utcShift;
}

int Clock::BeginFrame(float elapsed, bool paused) {
    ++_frameCount;
    _realDeltaTime = std::min(Snapped(elapsed), LongestFrame);
    _realTime += _realDeltaTime;
    _deltaTime = paused ? 0 : _realDeltaTime * timeScale;
    _time += _deltaTime;

    constexpr double RoundingSlack = 1e-4;
    _unsteppedTime += _deltaTime;
    const auto steps = static_cast<int>(_unsteppedTime / FixedStep + RoundingSlack);
    _unsteppedTime -= steps * static_cast<double>(FixedStep);
    return steps;
}

} // namespace Tolva::Platform
