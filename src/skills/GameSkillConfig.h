#pragma once

namespace Tolva::GameSkillConfig {

/// Default speed of a line sweep, display units per second.
inline constexpr float SKILL_LINE_REMOVE_SPEED = 2400;
/// Seconds between two lasers of a rainbow.
inline constexpr float SKILL_RAINBOW_NORMAL_DELAY = 0.1F;
/// Growth of the circle of the double rainbow and of the bomb item, display units per second.
inline constexpr float SKILL_WILDWILD_SPEED = 1200;

} // namespace Tolva::GameSkillConfig
