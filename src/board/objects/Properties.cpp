/*
 * Builds the constant record of every kind of block, cover, tile and tile layer, and finds it by
 * type. Make copies the looks into a record, helpers such as LooseBlock and Obstacle add the flags
 * that a family shares, and each definition then changes what is special to its kind. The Of
 * overloads give pointers to these records, which live as long as the program, so board objects
 * can keep references to them.
 */
#include "board/objects/Properties.h"

namespace Tolva {
namespace {

/// How a kind looks and what it is worth.
struct Look {
    std::string_view skin;
    std::string_view child;
    std::string_view icon;
    std::string_view prefix;
    int score;
};

template <class Record>
constexpr Record Make(const Look& look) {
    // Fields that are not set here keep the defaults of the record's type, so the helpers need to
    // name only what differs.
    Record record;
    record.skinnamebase = look.skin;
    record.animatedChild = look.child;
    record.iconnamebase = look.icon;
    record.animation_prefix = look.prefix;
    record.baseScore = look.score;
    return record;
}

/// A block that the player moves about and that skills clear.
template <class Record>
constexpr Record LooseBlock(const Look& look) {
    auto record = Make<Record>(look);
    record.isDroppable = true;
    record.isSwappable = true;
    record.isSingleHammerable = true;
    record.isPopAffectNear = true;
    record.isPreventCarpet = false;
    record.IsCollectEffect = true;
    return record;
}

// Turns isStaticIdle off, so BoardPiece::LoopIdle lets the idle run instead of freezing the
// skeleton.
constexpr SpecialBlockPropertyBase Special(const Look& look) {
    auto record = LooseBlock<SpecialBlockPropertyBase>(look);
    record.isStaticIdle = false;
    record.SFX_MAKE = E_SoundType::BLOCK_MATCH_SPECIAL;
    return record;
}

/// A special that the player fires with a double tap or any swap.
constexpr SpecialBlockPropertyBase TappableSpecial(const Look& look) {
    auto record = Special(look);
    record.isSwapForced = true;
    record.isActivatableByDoubleClick = true;
    return record;
}

// Both line specials share skin, child, prefix and score and differ only in their icon and
// animation names. Prefixed turns "IDLEVERTICAL" into "BOMB2IDLEVERTICAL".
constexpr SpecialBlockPropertyBase Line(std::string_view icon, std::string_view idle, std::string_view make,
                                        std::string_view hint, std::string_view countdown) {
    auto record = TappableSpecial({"BOMB_SPINE", "Booster01", icon, "BOMB2", 120});
    record.animation_idle = idle;
    // Making and popping use the same animation, so one name fills both fields.
    record.animation_pop = make;
    record.animation_make = make;
    record.animation_hint = hint;
    record.animation_countdown = countdown;
    record.extraPopDelay = 0.2F;
    return record;
}

/// A special that waits for the engine to fire it.
constexpr SpecialBlockPropertyBase BonusBomb(const Look& look) {
    auto record = Special(look);
    record.isSwappable = false;
    record.isPoppable = false;
    record.isSwapForced = true;
    record.isPopAffectNear = false;
    record.IsCollectEffect = false;
    return record;
}

// Starts from Make and not LooseBlock, so an obstacle is not given the flags for dropping or
// swapping; a kind that needs them sets them itself, as SHIELD_BLOCK does.
constexpr BlockPropertyBase Obstacle(const Look& look) {
    auto record = Make<BlockPropertyBase>(look);
    record.isSingleHammerable = true;
    record.isAffectableByNear = true;
    record.IsObstacle = true;
    record.IsCollectEffect = true;
    return record;
}

// Every cover prevents swapping. Whether it also prevents dropping or matching is left to each
// kind below.
constexpr BlockLayeredPropertyBase Cover(const Look& look) {
    auto record = Make<BlockLayeredPropertyBase>(look);
    record.isPreventSwap = true;
    record.isSingleHammerable = true;
    record.IsCollectEffect = true;
    return record;
}

} // namespace

// A normal block animates the child of its colour.
constinit const BlockPropertyBase Properties::NORMAL_BLOCK = [] {
    auto record = LooseBlock<BlockPropertyBase>({"NORMAL_SPINE", "", "NORMAL", "", 20});
    record.animation_touch = "TOUCH";
    record.isShufflable = true;
    record.isMatchable = true;
    record.SFX_BOUNCE = E_SoundType::BLOCK_DROP;
    return record;
}();

constinit const SpecialBlockPropertyBase Properties::VERTICAL_BLOCK =
    Line("VERTICAL", "IDLEVERTICAL", "MAKEVERTICAL", "HINTVERTICAL", "WILDVERTICAL");

constinit const SpecialBlockPropertyBase Properties::HORIZONTAL_BLOCK =
    Line("HORIZONTAL", "IDLEHORIZONTAL", "MAKEHORIZONTAL", "HINTHORIZONTAL", "WILDHORIZONTAL");

// Uses the same skin and child as the line specials; the prefix "BOMB" instead of "BOMB2" keeps
// their animation names apart.
constinit const SpecialBlockPropertyBase Properties::BOMB_BLOCK = [] {
    auto record = TappableSpecial({"BOMB_SPINE", "Booster01", "BOMB", "BOMB", 120});
    record.isPostAffect = true;
    return record;
}();

// Built with Special and not TappableSpecial, so neither isSwapForced nor
// isActivatableByDoubleClick is set for it.
constinit const SpecialBlockPropertyBase Properties::RAINBOW_BLOCK = [] {
    auto record = Special({"WILD_SPINE", "Booster02_03", "WILD", "WILD", 120});
    record.animation_pop = "POP_START";
    return record;
}();

// Built straight from Make because it drops and swaps but must not be poppable, which rules out
// both family helpers.
constinit const BlockPropertyBase Properties::BRINGDOWN_BLOCK = [] {
    auto record = Make<BlockPropertyBase>({"BRINGDOWN", "BRINGDOWN", "BRINGDOWN", "BRINGDOWN", 20});
    record.isStaticIdle = false;
    record.isDroppable = true;
    record.isSwappable = true;
    record.isPoppable = false;
    record.isJackInTheBoxable = false;
    record.IsCollectEffect = true;
    record.SFX_POP = E_SoundType::OBSTACLE_BRINGDOWN_POP;
    return record;
}();

// Shares the "JELLY" skin with SLIME_BLOCKLAYERED, while the prefix "JELLYRING" selects other
// animations. A change to that skin touches both.
constinit const BlockPropertyBase Properties::BOX_BLOCK = [] {
    auto record = Obstacle({"JELLY", "JELLY", "SLIME_BEAR", "JELLYRING", 100});
    record.isAffectableByNearPoppedBySkill = true;
    return record;
}();

// Borrows the same skin and child as RAINBOW_BLOCK, and the prefix "PLANE" tells their animations
// apart.
constinit const SpecialBlockPropertyBase Properties::BOOMERANG_BLOCK = [] {
    auto record = TappableSpecial({"WILD_SPINE", "Booster02_03", "PLANE", "PLANE", 120});
    record.animation_pop = "";
    return record;
}();

constinit const BlockPropertyBase Properties::WOODBLOCK_BLOCK =
    Obstacle({"WOODBOX", "WOODBOX", "WOODBLOCK", "WOODBOX", 100});

// The one obstacle here that drops and swaps, so both flags are added on top of the family's.
constinit const BlockPropertyBase Properties::SHIELD_BLOCK = [] {
    auto record = Obstacle({"CUSION", "CUSION", "SHIELD", "CUSION", 50});
    record.isDroppable = true;
    record.isSwappable = true;
    return record;
}();

constinit const SpecialBlockPropertyBase Properties::BONUSBOMB_BLOCK =
    BonusBomb({"BOMB_SPINE", "Booster01", "", "BONUSBOMB", 120});

constinit const SpecialBlockPropertyBase Properties::BIGBONUSBOMB_BLOCK = [] {
    auto record = BonusBomb({"TNT", "", "", "", 20});
    record.animation_idle = "BONUSIDLE";
    // Reverses what Special set: this bomb holds the first pose of its idle.
    record.isStaticIdle = true;
    record.isPostAffect = true;
    return record;
}();

constinit const BlockPropertyBase Properties::BUBBLE_BLOCK = [] {
    auto record = Obstacle({"SAND", "SAND", "BUBBLE", "SAND", 20});
    // Obstacle turns this on for the family, and this kind opts out.
    record.IsCollectEffect = false;
    record.SFX_MAKE = E_SoundType::OBSTACLE_SAND_MAKE;
    record.SFX_POP = E_SoundType::OBSTACLE_SAND_POP;
    return record;
}();

constinit const BlockPropertyBase Properties::JACKINTHEBOX_BLOCK = [] {
    auto record = Obstacle({"TRUCK", "TRUCK", "JACKINTHEBOX", "TRUCK", 20});
    record.animation_pop = "POP2";
    record.isStaticIdle = false;
    record.isJackInTheBoxable = false;
    return record;
}();

constinit const BlockPropertyBase Properties::BIGPLATE_BLOCK = [] {
    auto record = Obstacle({"BIGPLATE", "lip4x4", "BIGPLATE", "", 20});
    record.isJackInTheBoxable = false;
    // Used when a token has parameters but no L: "S" alone gives health 7, while "L3" gives 3. A
    // token without parameters leaves SetParam at once and never reads it.
    record.default_level = 7;
    record.SFX_POP = E_SoundType::OBSTACLE_LIPSTICK_COLLECT;
    return record;
}();

constinit const BlockPropertyBase Properties::GAMCHO_BLOCK = [] {
    auto record = Obstacle({"GAMCHO", "", "GAMCHO", "", 20});
    // Replaces a missing C in the same way, so a token that gives only its health gets colour 1.
    record.default_color = 1;
    return record;
}();

constinit const TilePropertyBase Properties::NORMAL_TILE =
    Make<TilePropertyBase>({"TILE", "Block_bg", "", "", 20});

constinit const TilePropertyBase Properties::PIPE_TILE = [] {
    auto record = Make<TilePropertyBase>({"PIPE", "PIPE", "", "PIPE", 20});
    record.isSpine = true; // Tiles do not read this: both kinds use an animator.
    return record;
}();

// Found under E_TileLayeredType::GRASS, although the record says SAND and its skin is "HIDDEN".
constinit const TileLayeredPropertyBase Properties::SAND_TILELAYERED = [] {
    auto record = Make<TileLayeredPropertyBase>({"HIDDEN", "HIDDEN", "", "HIDDENTILE", 50});
    record.isPoppable = true;
    record.isSingleHammerable = true;
    record.SFX_POP = E_SoundType::OBSTACLE_GLASS_POP;
    return record;
}();

constinit const TileLayeredPropertyBase Properties::CARPET_TILELAYERED = [] {
    auto record = Make<TileLayeredPropertyBase>({"CARPET", "CARPET", "CARPET", "CARPET", 20});
    record.animation_make = "START";
    record.SFX_MAKE = E_SoundType::OBSTACLE_CARPET_MAKE;
    return record;
}();

constinit const BlockLayeredPropertyBase Properties::ROPE_BLOCKLAYERED = [] {
    auto record = Cover({"ROPE", "ROPE", "ROPE", "ROPE", 100});
    record.isPreventDrop = true;
    return record;
}();

// The strictest cover: it prevents matching as well as swapping and dropping, and it is the only
// one marked as affected by its neighbours.
constinit const BlockLayeredPropertyBase Properties::SLIME_BLOCKLAYERED = [] {
    auto record = Cover({"JELLY", "JELLY", "SLIME_BEAR_FAKE", "JELLY", 100});
    record.isPreventDrop = true;
    record.isPreventMatch = true;
    record.isAffectableByNear = true;
    record.isAffectableByNearPoppedBySkill = true;
    return record;
}();

// Adds no prevention beyond the swap that Cover sets.
constinit const BlockLayeredPropertyBase Properties::ICE_BLOCKLAYERED = [] {
    auto record = Cover({"ICE", "ICE", "ICE", "ICE", 20});
    record.SFX_POP = E_SoundType::OBSTACLE_ICE_POP;
    return record;
}();

// Keeps every default of its type, and no Of overload leads to it.
constinit const GoldBarProperty Properties::HIDDEN_OBJECT;

// Gives null for a type without a record, so callers must test the result. Specials come back as
// their base type, and their extra fields need a cast. A new kind needs a case here, and because
// of the default label the compiler will usually not warn when it is forgotten.
const BlockPropertyBase* Properties::Of(E_Blocktype type) {
    using enum E_Blocktype;
    switch (type) {
        case NORMAL: return &NORMAL_BLOCK;
        case VERTICAL: return &VERTICAL_BLOCK;
        case HORIZONTAL: return &HORIZONTAL_BLOCK;
        case BOMB: return &BOMB_BLOCK;
        case BONUSBOMB: return &BONUSBOMB_BLOCK;
        case RAINBOW: return &RAINBOW_BLOCK;
        case BOOMERANG: return &BOOMERANG_BLOCK;
        case BRINGDOWN: return &BRINGDOWN_BLOCK;
        case BOX: return &BOX_BLOCK;
        case WOODBLOCK: return &WOODBLOCK_BLOCK;
        case SHIELD: return &SHIELD_BLOCK;
        case BUBBLE: return &BUBBLE_BLOCK;
        case JACKINTHEBOX: return &JACKINTHEBOX_BLOCK;
        case BIGPLATE: return &BIGPLATE_BLOCK;
        case GAMCHO: return &GAMCHO_BLOCK;
        case BIGBONUSBOMB: return &BIGBONUSBOMB_BLOCK;
        default: return nullptr;
    }
}

const BlockLayeredPropertyBase* Properties::Of(E_BlockLayeredType type) {
    switch (type) {
        // The type is called SPRINGJAIL while the record and its skin are called ROPE; both mean
        // the same cover.
        case E_BlockLayeredType::SPRINGJAIL: return &ROPE_BLOCKLAYERED;
        case E_BlockLayeredType::SLIME: return &SLIME_BLOCKLAYERED;
        case E_BlockLayeredType::ICE: return &ICE_BLOCKLAYERED;
        default: return nullptr;
    }
}

const TilePropertyBase* Properties::Of(E_Tiletype type) {
    switch (type) {
        case E_Tiletype::NORMAL: return &NORMAL_TILE;
        case E_Tiletype::PIPE: return &PIPE_TILE;
        default: return nullptr;
    }
}

const TileLayeredPropertyBase* Properties::Of(E_TileLayeredType type) {
    switch (type) {
        case E_TileLayeredType::GRASS: return &SAND_TILELAYERED;
        case E_TileLayeredType::CARPET: return &CARPET_TILELAYERED;
        default: return nullptr;
    }
}

} // namespace Tolva
