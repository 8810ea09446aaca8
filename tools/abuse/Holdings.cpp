/*
 * Does sums with what a player owns, so that a test can add expected gains to a starting state and
 * compare the result with `Current`. Gains come from the game's own tables, and prices count as
 * negative amounts.
 */
#include "abuse/Holdings.h"

#include "data/tables/GameDataManager.h"
#include "data/user/UserManager.h"
#include "framework/Global.h"
#include "platform/core/Format.h"

namespace Tolva::Abuse {

Holdings Holdings::Current() {
    const auto& user = Global::UserMgr();
    Holdings held{user.GetLevel(), user.GetJewel(), user.GetLife()};
    for (std::size_t i = 0; i < HeldItems.size(); ++i)
        held.items[i] = user.GetItemCount(static_cast<int>(HeldItems[i]));
    return held;
}

Holdings Holdings::Of(int itemId, int count) {
    const auto kind = static_cast<eItemsType>(itemId);
    Holdings held;
    if (kind == eItemsType::JEWEL) held.jewels = count;
    if (kind == eItemsType::LIFE) held.lives = count;
    // An id that matches nothing leaves all amounts at 0.
    for (std::size_t i = 0; i < HeldItems.size(); ++i) {
        if (kind == HeldItems[i]) held.items[i] = count;
    }
    return held;
}

Holdings Holdings::Of(const IAPGoods& offer) {
    // Any other `refType` is taken to name a package, whose row must exist; its rewards are added
    // up.
    if (offer.refType == "item") return Of(offer.refId, offer.refCount);
    const auto* package =
        Global::GameDataMgr().FindRow<Package>([&](const Package& row) { return row.id == offer.refId; });
    Holdings sum;
    for (const RewardItem& reward : package->list) sum = sum + Of(reward.itemId, reward.itemCount);
    return sum;
}

Holdings Holdings::Of(const JewelGoods& goods) {
    // Two of an item for 30 jewels give jewels -30 and that item 2.
    return Of(goods.refId, goods.refCount) + Holdings{.jewels = -goods.jewelPrice};
}

Holdings Holdings::operator+(const Holdings& other) const {
    Holdings sum{level + other.level, jewels + other.jewels, lives + other.lives};
    for (std::size_t i = 0; i < items.size(); ++i) sum.items[i] = items[i] + other.items[i];
    return sum;
}

// Scales the level too; a factor of -1 serves subtraction.
Holdings Holdings::operator*(int factor) const {
    Holdings product{level * factor, jewels * factor, lives * factor};
    for (std::size_t i = 0; i < items.size(); ++i) product.items[i] = items[i] * factor;
    return product;
}

std::string Holdings::ToString() const {
    std::string text;
    // The comma depends on the text so far, so skipped zeros leave no gap: `{level: 2, lives: 5}`,
    // or `{}` when all are 0.
    const auto add = [&text](const std::string& name, int count) {
        if (count != 0) text += Platform::Format("{0}{1}: {2}", text.empty() ? "" : ", ", name, count);
    };
    add("level", level);
    add("jewels", jewels);
    add("lives", lives);
    for (std::size_t i = 0; i < items.size(); ++i)
        add("item " + std::to_string(static_cast<int>(HeldItems[i])), items[i]);
    return "{" + text + "}";
}

} // namespace Tolva::Abuse
