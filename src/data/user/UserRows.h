#pragma once

#include <cstdint>
#include <string>

/// The small records that the account holds and that travel to and from the game server.
/// Field names are their JSON keys.
namespace Tolva {

/// The user row.
struct UserData {
    std::uint32_t id = 0; ///< 0 until the server has given one.
    int level = 0;        ///< The level played next.
    int jewel = 0;
    std::uint32_t sum_price = 0;
    std::string created;
    std::string updated;

    bool operator==(const UserData&) const = default;
    std::string ToString() const;
};

/// How many of one booster or in-level item the player holds.
struct UserItemData {
    std::uint32_t user_id = 0; ///< 0 in every row that the game makes.
    int item_id = 0;
    int cnt = 0;

    bool operator==(const UserItemData&) const = default;
    std::string ToString() const;
};

/// An item row as a push carries it.
using UserItemDataMarshal = UserItemData;

/// One change of the jewel balance that waits for upload.
struct JewelLogData {
    std::string type;
    std::string summary;
    int prev = 0;
    int after = 0;

    bool operator==(const JewelLogData&) const = default;
    std::string ToString() const;
};

/// One change of an item's count that waits for upload.
struct ItemLogData {
    int itemId = 0;
    std::string type;
    std::string summary;
    int cnt = 0; ///< The count after the change.

    bool operator==(const ItemLogData&) const = default;
    std::string ToString() const;
};

struct RewardItemData {
    int itemId = 0;
    int itemCount = 0;

    std::string ToString() const;
};

} // namespace Tolva
