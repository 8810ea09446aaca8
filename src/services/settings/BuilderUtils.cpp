/*
 * Formats a time point as a build name, in UTC and without padding.
 */
#include "services/settings/BuilderUtils.h"

#include <fmt/core.h>

namespace Tolva::BuilderUtils {

std::string ToName(std::chrono::system_clock::time_point time) {
    // Splits the time into whole days for the date and the remainder for the clock; seconds are
    // dropped.
    const auto midnight = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date(midnight);
    const std::chrono::hh_mm_ss clock(time - midnight);
    return fmt::format("[{0}-{1}-{2}_{3}h_{4}m]", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       clock.hours().count(), clock.minutes().count());
}

} // namespace Tolva::BuilderUtils
