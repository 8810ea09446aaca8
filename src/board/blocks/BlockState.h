#pragma once

namespace Tolva {

/// What a block is busy with.
enum class E_BlockState {
    STABLE = 0,
    POPPING = 1,        ///< It was hit and waits out its pop delay.
    READYTODISPOSE = 2, ///< It has left the board. No state follows this one.
    SWAP = 3,
    MERGING = 4,    ///< It flies into the special block that its match makes.
    INVINCIBLE = 5, ///< It is new, and safe from skills for a moment.
    ROLLING = 6,
    RESERVED = 7,
    FAKESWAP = 8, ///< It goes to the other cell and comes back.
    HOLDINGBYSKILL = 9,
    INVINCIBLEBYEXTERNAL = 10,
    OBSTACLEACTION = 11, ///< It takes its turn as an obstacle.
    CUSTOMSTATE = 12,    ///< Its kind says what this means.
};

/// How a block moves, which is independent of what it is busy with.
enum class E_BlockMovingState {
    IDLE = 0,
    DROPPING = 1,     ///< It falls into its cell.
    BOUNCING = 2,     ///< It springs back from a landing or a blast.
    CUSTOMTARGET = 3, ///< It moves to a point.
};

} // namespace Tolva
