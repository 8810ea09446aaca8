#pragma once

#include <array>

namespace Tolva {

/// Every countable good of the player. The numbers are stored in the player's records and are
/// shared with the shop tables, the server and the analytics.
enum class eItemsType {
    NONE = 0,
    JEWEL = 1,
    MOVE = 2,
    LIFE = 3,
    BOOSTER_1 = 101, ///< A vertical line block and a bomb.
    BOOSTER_2 = 102, ///< A rainbow block.
    BOOSTER_3 = 103, ///< Two planes.
    SHUFFLE = 201,
    V_LINE_HAMMER = 202,
    H_LINE_HAMMER = 203,
    BOMB = 204,
    SINGLEHAMMER = 205,
};

/// The goods that have a row in the player's item list: the boosters, then the in-level items.
inline constexpr std::array HeldItems{
    eItemsType::BOOSTER_1,     eItemsType::BOOSTER_2,     eItemsType::BOOSTER_3, eItemsType::SHUFFLE,
    eItemsType::V_LINE_HAMMER, eItemsType::H_LINE_HAMMER, eItemsType::BOMB,      eItemsType::SINGLEHAMMER};

/// Tells the boosters chosen before a level from the items used inside one.
enum class eItemAttribute { BOOSTER = 0, INGAME = 1 };

} // namespace Tolva
