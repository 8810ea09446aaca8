#pragma once

#include <string_view>

#include "board/BoardTypes.h"

namespace Tolva {

/// Sound tags of the property records. A tag is silent unless a sound hook asks for it.
enum class E_SoundType {
    NONE = 0,
    BLOCK_DROP = 1,
    BLOCK_MATCH_SPECIAL = 5,
    OBSTACLE_CARPET_MAKE = 19,
    OBSTACLE_GLASS_POP = 21,
    OBSTACLE_ICE_POP = 27,
    OBSTACLE_LIPSTICK_COLLECT = 29,
    OBSTACLE_BRINGDOWN_POP = 31,
    OBSTACLE_SAND_POP = 34,
    OBSTACLE_SAND_MAKE = 35,
};

/// What all objects of one kind share.
struct BoardObjectPropertyBase {
    std::string_view skinnamebase;  ///< The skin's template, which also names its pool.
    std::string_view animatedChild; ///< The skin's child that holds the animator; empty for its root.
    std::string_view iconnamebase;  ///< The goal icon is "ICON_" and this, with "_" and a colour if any.
    std::string_view animation_prefix;
    std::string_view animation_touch;
    std::string_view animation_idle = "IDLE";
    std::string_view animation_pop = "POP"; ///< Empty when the kind plays no pop.
    std::string_view animation_make = "MAKE";
    std::string_view animation_bounce = "BOUNCE";
    std::string_view animation_hint = "HINT";
    std::string_view animation_countdown = "WILD"; ///< A block is turned into this kind in place.
    bool isSpine = false;                          ///< The skin is a skeleton rather than an animator.
    bool isStaticIdle = true;                      ///< A skeleton holds the first pose of its idle.
    int baseScore = 20;
};

/// What blocks, covers and tile layers have beyond tiles.
struct PiecePropertyBase : BoardObjectPropertyBase {
    E_SoundType SFX_MAKE = E_SoundType::NONE;
    E_SoundType SFX_POP = E_SoundType::NONE;
    bool isSingleHammerable = false;
    // The values of parameters that a level leaves out.
    int default_color = 0;
    int default_level = 1;
    int default_direction = 0;
    int default_distance = 0;
};

struct BlockPropertyBase : PiecePropertyBase {
    E_SoundType SFX_BOUNCE = E_SoundType::NONE;
    bool isPreventCarpet = true;
    bool isJackInTheBoxable = true; ///< A truck may drive into its cell.
    bool isShufflable = false;
    bool isDroppable = false;
    bool isSwappable = false;
    bool isMatchable = false;
    bool isPoppable = true;
    bool isSwapForced = false;       ///< A swap with it is made even without a match.
    bool isPopAffectNear = false;    ///< Its pop reaches its neighbours and the tile layer under it.
    bool isAffectableByNear = false; ///< A match next to it hits it.
    bool isAffectableByNearPoppedBySkill = false; ///< A skill's pop next to it hits it.
    bool IsObstacle = false;
    bool IsCollectEffect = false; ///< It flies to its goal icon when collected.
    float extraPopDelay = 0;      ///< Seconds.
};

struct SpecialBlockPropertyBase : BlockPropertyBase {
    bool isActivatableByDoubleClick = false;
    bool isPostAffect = false; ///< Its skill starts at the end of the pop delay, not at the hit.
};

struct BlockLayeredPropertyBase : PiecePropertyBase {
    bool isPreventDrop = false;
    bool isPreventSwap = false;
    bool isPreventMatch = false;
    bool isAffectableByNear = false;
    bool isAffectableByNearPoppedBySkill = false;
    bool IsObstacle = true;
    bool IsCollectEffect = false;
};

struct TilePropertyBase : BoardObjectPropertyBase {};

struct TileLayeredPropertyBase : PiecePropertyBase {
    bool isPoppable = false; ///< Hits on the tile reach the layer.
};

struct GoldBarProperty {
    std::string_view skinnamebase = "HIDDEN_OBJECT";
    std::string_view iconnamebase = "HIDDEN_OBJECT";
    std::string_view animation_idle = "IDLE";
    std::string_view animation_pop = "POP";
    std::string_view animation_make = "GEN";
    std::string_view animation_bounce = "BOUNCE";
    int baseScore = 150;
};

/// The one read-only record of each kind.
struct Properties {
    static const BlockPropertyBase NORMAL_BLOCK;
    static const SpecialBlockPropertyBase VERTICAL_BLOCK;
    static const SpecialBlockPropertyBase HORIZONTAL_BLOCK;
    static const SpecialBlockPropertyBase BOMB_BLOCK;
    static const SpecialBlockPropertyBase RAINBOW_BLOCK;
    static const BlockPropertyBase BRINGDOWN_BLOCK;
    static const BlockPropertyBase BOX_BLOCK;
    static const SpecialBlockPropertyBase BOOMERANG_BLOCK;
    static const BlockPropertyBase WOODBLOCK_BLOCK;
    static const BlockPropertyBase SHIELD_BLOCK;
    static const SpecialBlockPropertyBase BONUSBOMB_BLOCK;
    static const SpecialBlockPropertyBase BIGBONUSBOMB_BLOCK;
    static const BlockPropertyBase BUBBLE_BLOCK;
    static const BlockPropertyBase JACKINTHEBOX_BLOCK;
    static const BlockPropertyBase BIGPLATE_BLOCK;
    static const BlockPropertyBase GAMCHO_BLOCK;
    static const TilePropertyBase NORMAL_TILE;
    static const TilePropertyBase PIPE_TILE;
    static const TileLayeredPropertyBase SAND_TILELAYERED; ///< Grass.
    static const TileLayeredPropertyBase CARPET_TILELAYERED;
    static const BlockLayeredPropertyBase ROPE_BLOCKLAYERED;
    static const BlockLayeredPropertyBase SLIME_BLOCKLAYERED;
    static const BlockLayeredPropertyBase ICE_BLOCKLAYERED;
    static const GoldBarProperty HIDDEN_OBJECT;

    /// The record of a kind; null for NONE, and for the toy ball, which keeps its own.
    static const BlockPropertyBase* Of(E_Blocktype type);
    static const BlockLayeredPropertyBase* Of(E_BlockLayeredType type);
    static const TilePropertyBase* Of(E_Tiletype type);
    static const TileLayeredPropertyBase* Of(E_TileLayeredType type);
};

} // namespace Tolva
