#pragma once

#include <string_view>

namespace Tolva {

/// Tuning values shared by everything that runs inside a level.
/// Lengths are display units, speeds units per second, accelerations units per second squared,
/// times seconds.
struct GameEngineConfig {
    /// Shift that centres the used part of the board; written whenever a board is built.
    static inline float BOARD_POSITION_OFFSET_X = 0.0F;
    static inline float BOARD_POSITION_OFFSET_Y = 0.0F;
    /// Rest position of the board container, before the centring shift.
    static constexpr float GAMEBOARD_POSITION_OFFSET_X = 0.0F;
    static constexpr float GAMEBOARD_POSITION_OFFSET_Y = 16.0F;
    /// Uniform scale of the board, the collect flights and the item effects.
    static constexpr float TEST_SCALE = 1.0F;

    static constexpr int MAX_BOARD_COLUMN = 9;
    static constexpr int MAX_BOARD_ROW = 9;
    static constexpr float BOARDCELL_WIDTH = 76.0F;
    static constexpr float BOARDCELL_HEIGHT = 76.0F;

    // Depth steps between rows, between object kinds and between object categories.
    static constexpr float OFFSET_ROW_Z = 1.0F;
    static constexpr float OFFSET_TYPE_Z = 20.0F;
    static constexpr float OFFSET_CATEGORY_Z = 500.0F;

    static constexpr int DROP_LOOKAHEAD_DEPTH = 9;
    static constexpr float DROP_DIAGNAL_CORRECTION_FACTOR = 1.4142135F;
    static constexpr float DROP_MAXVELOCITY = 6000.0F;
    /// Acceleration of falls and of swaps.
    static constexpr float DROP_ACCELERATION = 6000.0F;
    /// Share of its landing speed with which a block bounces.
    static constexpr float BOUNCING_VELOCITY_CORRECTION_FACTOR = 0.1F;

    static constexpr float POP_DELAY_TIME = 0.2F;
    static constexpr float GAMCHO_RELEASE_DELAY_TIME = 0.1F;
    static constexpr float INVINCIBLE_TIME = 0.2F;

    static constexpr float SWAP_INITIAL_VELOCITY = 250.0F;
    static constexpr float MERGE_VELOCITY = 1000.0F;
    /// Speed of belts; the reshuffle and the jack-in-the-box derive theirs from it.
    static constexpr float BELT_VELOCITY = 500.0F;
    static constexpr float MARBLE_MOVE_VELOCITY = 2500.0F;
    static constexpr int MARBLE_MOVE_SPARKLING_FREQUENCE = 5;
    /// Most cells that a toy ball rolls.
    static constexpr int MARBLE_ROLLING_COUNT = 99;
    static constexpr float PLANE_MOVE_VELOCITY = 1000.0F;
    /// Degrees per second.
    static constexpr float PLANE_ROTATE_VELOCITY = 560.0F;

    // Score per matched block: plain match, match that makes a line, bomb or plane, rainbow match.
    static constexpr int SCORE_NORMAL_MATCH_BASE = 20;
    static constexpr int SCORE_SPECIAL_BOMB_MATCH_BASE = 30;
    static constexpr int SCORE_SPECIAL_WILD_MATCH_BASE = 40;
    static constexpr int SCORE_POP_BY_SPECIAL = 20;

    // Keys of a level file's system text.
    static constexpr std::string_view BOARD_SYSTEM_BELT = "B";
    static constexpr std::string_view BOARD_SYSTEM_ROTATION = "R";
    static constexpr std::string_view BOARD_SYSTEM_MOVE = "M";
    static constexpr std::string_view BOARD_SYSTEM_GENERATOR = "G";
    static constexpr std::string_view BOARD_SYSTEM_BIGPLATE = "P";
};

} // namespace Tolva
