#pragma once

#include <array>
#include <string>

#include "data/ItemTypes.h"
#include "data/tables/TableRows.h"

namespace Tolva::Abuse {

/// What the player owns, or a change of it.
struct Holdings {
    /// Of the running game's player.
    static Holdings Current();
    /// `count` of the good with that `eItemsType` id; nothing for moves, which belong to the level.
    static Holdings Of(int itemId, int count);
    /// What the tables promise for a paid offer.
    static Holdings Of(const IAPGoods& offer);
    /// What they promise for jewel goods, less the price.
    static Holdings Of(const JewelGoods& goods);

    Holdings operator+(const Holdings& other) const;
    Holdings operator*(int factor) const;
    Holdings operator-(const Holdings& other) const { return *this + other * -1; }
    bool operator==(const Holdings&) const = default;

    /// Leaves out what is 0.
    std::string ToString() const;

    int level = 0;
    int jewels = 0;
    int lives = 0;
    std::array<int, HeldItems.size()> items{}; ///< in the order of `HeldItems`
};

} // namespace Tolva::Abuse
