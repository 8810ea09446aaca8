/*
 * Renders the user, item, log and reward rows as labelled text, filling numbered placeholders in
 * argument order and leaving the rows unchanged.
 */
#include "data/user/UserRows.h"

#include "platform/core/Format.h"

namespace Tolva {

using Platform::Format;

std::string UserData::ToString() const {
    // Unlike the other rows' texts, this one opens with a line break, so it starts on a line of
    // its own.
    return Format("\nid : {0}, level : {1}, jewel : {2}, sum_price : {3}, updated : {4}, created : {5}", id,
                  level, jewel, sum_price, updated, created);
}

std::string UserItemData::ToString() const {
    return Format("user_id : {0}, item_id : {1}, cnt : {2}", user_id, item_id, cnt);
}

std::string JewelLogData::ToString() const {
    return Format("type : {0}, summary : {1}, prev : {2}, after : {3}", type, summary, prev, after);
}

std::string ItemLogData::ToString() const {
    return Format("itemId : {0}, type : {1}, summary : {2}, cnt : {3}", itemId, type, summary, cnt);
}

std::string RewardItemData::ToString() const {
    return Format("itemId : {0}, itemCount : {1}", itemId, itemCount);
}

} // namespace Tolva
