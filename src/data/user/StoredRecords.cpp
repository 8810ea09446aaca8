/*
 * Turns the player's records into JSON and back. Each `VisitFields` pairs the keys of one type
 * with its fields, for writing and reading alike, so a field added to a struct is kept only once
 * it is listed here too. `Read` works on a separate result and replaces the caller's record only
 * after that has passed its check.
 */
#include "data/user/StoredRecords.h"

#include "data/JsonRecord.h"

namespace Tolva {

// These keys are the save format: renaming one loses that field of every player's save.

static void VisitFields(UserItemData& data, auto visit) {
    visit("user_id", data.user_id);
    visit("item_id", data.item_id);
    visit("cnt", data.cnt);
}

static void VisitFields(JewelLogData& data, auto visit) {
    visit("type", data.type);
    visit("summary", data.summary);
    visit("prev", data.prev);
    visit("after", data.after);
}

static void VisitFields(ItemLogData& data, auto visit) {
    visit("itemId", data.itemId);
    visit("type", data.type);
    visit("summary", data.summary);
    visit("cnt", data.cnt);
}

static void VisitFields(StoredAccount& data, auto visit) {
    visit("OS", data.os);
    visit("Platform", data.platform);
    visit("DeviceID", data.deviceID);
    // The user row has no object of its own: its fields lie flat among the account's, under these
    // keys.
    visit("_userID", data.user.id);
    visit("_adsID", data.adsID);
    visit("_level", data.user.level);
    visit("_jewel", data.user.jewel);
    visit("_sum_price", data.user.sum_price);
    visit("_updated", data.user.updated);
    visit("_created", data.user.created);
    visit("_freeCoinShop", data.freeCoinShop);
    visit("userItems", data.userItems);
    visit("itemLogDatas", data.itemLogDatas);
    visit("jewelLogDatas", data.jewelLogDatas);
    visit("needSyncPost", data.needSyncPost);
}

static void VisitFields(StoredOption& data, auto visit) {
    visit("_onBGM", data.onBGM);
    visit("_onSFX", data.onSFX);
    visit("_onPushMsg", data.onPushMsg);
}

static void VisitFields(StoredLife& data, auto visit) {
    visit("_lifeCount", data.lifeCount);
    visit("_startChargingTime", data.startChargingTime);
}

static void VisitFields(StoredTutorial& data, auto visit) {
    visit("_tutorialData", data.tutorialData);
}

static void VisitFields(StoredEpisode& data, auto visit) {
    visit("_lowData", data.lowData);
}

template <class Stored>
std::string StoredForm<Stored>::Write(const Stored& record) {
    return Platform::WriteJson(JsonRecord::ToJson(record));
}

/// What the fields' types cannot say. Levels count from 1, as the server's rows do: an account at level 0
/// or below would leave the player with no level to start.
static bool IsSound(const StoredAccount& record) {
    return record.user.level >= 1;
}

// Serves the other records; for an account the exact overload above is the better match.
static bool IsSound(const auto& /*record*/) {
    return true;
}

template <class Stored>
bool StoredForm<Stored>::Read(std::string_view json, Stored& record) {
    // The present record supplies what the text lacks: an entry without "_jewel", read into a new
    // account, leaves its starting jewels.
    Platform::Result<Stored> parsed = JsonRecord::Parse(json, record);
    // An unsound level rejects the whole text, not that field alone.
    if (!parsed || !IsSound(*parsed)) return false;
    record = std::move(*parsed);
    return true;
}

// The members are defined in this source file, so a new record type needs its line here or its
// users will not link.
template struct StoredForm<StoredAccount>;
template struct StoredForm<StoredOption>;
template struct StoredForm<StoredLife>;
template struct StoredForm<StoredTutorial>;
template struct StoredForm<StoredEpisode>;

} // namespace Tolva
