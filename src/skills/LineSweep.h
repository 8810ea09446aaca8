#pragma once

namespace Tolva {

enum class E_SkillLDirection { SOUTH = 0, NORTH = 1, EAST = 2, WEST = 3 };

/// How a line sweep runs. The defaults are those of a popped line block.
struct LineSweep {
    bool noEffect = false; ///< Leave out the streak that a pair of sweeps shows.
    bool isCarpet = false;
    float speed = 0; ///< Display units per second; 0 is the default speed.
    float delay = 0; ///< Seconds before the sweep starts to move.
    bool ignoreOrigin = false;
    bool ignoreShield = false; ///< Run on past an uncovered shield.
    bool isScissor = false;    ///< Show a cut on every cell that is hit.
};

} // namespace Tolva
