#pragma once

namespace Tolva {

// The numbers of the four kind enumerations also order the kinds in depth, and goals store them.

enum class E_Blocktype {
    NONE = 0,
    NORMAL = 1,
    VERTICAL = 2,
    HORIZONTAL = 3,
    BOMB = 4,
    BONUSBOMB = 5,
    RAINBOW = 6,
    BOOMERANG = 7, ///< The homing plane.
    BRINGDOWN = 8,
    BOX = 9,
    WOODBLOCK = 10,
    SHIELD = 11,
    BUBBLE = 12,
    JACKINTHEBOX = 13, ///< The truck.
    BIGPLATE = 14,
    GAMCHO = 15,
    TOYBALL = 16,
    BIGBONUSBOMB = 17,
};

/// Covers that lie over a block. SPRINGJAIL is the rope.
enum class E_BlockLayeredType { NONE = 0, SPRINGJAIL = 1, SLIME = 2, ICE = 3 };

enum class E_Tiletype { NONE = 0, NORMAL = 1, PIPE = 2 };

/// Layers that lie on a tile, under its block.
enum class E_TileLayeredType { NONE = 0, GRASS = 1, CARPET = 2 };

enum class E_MissionType { NONE = 0, GOLDBAR = 1 };

/// What a homing plane gains from hitting a cell; the lowest value wins.
enum class E_HommingPriority {
    BRINGDOWNOBJECT = 0,
    BIGPLATE,
    JACKINTHEBOX,
    BOX,
    BUBBLE,
    JAMTILE,                ///< Bare floor, for a plane that lays carpet.
    HIDDENOBJECT,           ///< Grass over a gold bar that already shows.
    HIDDENOBJECTSINGLESIZE, ///< Grass over a gold bar that does not show yet.
    OBSTACLEMISSION,
    NORMALBLOCKMISSION,
    OBSTACLE,
    NORMALBLOCK,
    SPECIALBLOCK,
    NONE, ///< Not a target.
};

} // namespace Tolva
