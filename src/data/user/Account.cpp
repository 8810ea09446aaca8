/*
 * Builds the first-run account and keeps the player's main record. The constructor hands the base
 * a complete new account, then `GetData` lays the stored entry over it, or runs `CreateData` when
 * there is none. Of the methods here only `CreateData` writes to the store; the others that change
 * a field just mark the record, and the write waits for a save.
 */
#include "data/user/Account.h"

#include <algorithm>
#include <limits>

#include "data/ItemTypes.h"
#include "platform/core/Format.h"
#include "platform/core/Runtime.h"

namespace Tolva {
namespace {

constexpr int StartingJewels = 800;

/// The numbers by which saves name the platforms.
int PlatformNumber(Platform::PlatformKind kind) {
    switch (kind) {
        case Platform::PlatformKind::Android: return 11;
        case Platform::PlatformKind::IOS: return 8;
        case Platform::PlatformKind::Desktop: break;
    }
    return 0;
}

/// These also serve whatever a stored entry lacks, so a damaged one still leaves a playable account.
StoredAccount NewAccount() {
    const Platform::Device& device = Platform::TheDevice();
    StoredAccount account;
    account.os = device.operatingSystem;
    account.platform = PlatformNumber(device.platform);
    account.deviceID = device.deviceId;
    account.user.level = 1;
    account.user.jewel = StartingJewels;
    account.userItems = StartingItems();
    return account;
}

} // namespace

std::vector<UserItemData> StartingItems() {
    std::vector<UserItemData> items;
    items.reserve(HeldItems.size());
    for (const eItemsType item : HeldItems) items.push_back({.item_id = static_cast<int>(item), .cnt = 1});
    return items;
}

int AddToCount(int count, int change) {
    // Adds in 64 bits, since two ints can overflow an int: 2147483647 plus 1 is held at
    // 2147483647, and 3 minus 5 gives 0.
    const long long sum = static_cast<long long>(count) + change;
    return static_cast<int>(std::clamp<long long>(sum, 0, std::numeric_limits<int>::max()));
}

Account::Account() : UserRecord(eDataKeyType::ACCOUNT, NewAccount()) {
    // Has to run in this constructor: during the base's own, a virtual call would not reach the
    // `CreateData` below.
    GetData();
}

void Account::CreateData() {
    Platform::StartRoutine(*this, FetchAdvertisingId());
    UserRecord::CreateData();
}

Routine Account::FetchAdvertisingId() {
    // A device answers this question later, never within the call.
    co_yield NextFrame{};
    // Comes after the first write, so the id reaches the store only with the next save.
    Change().adsID = Platform::TheDevice().advertisingId;
}

void Account::SyncUserData(const UserData& data) {
    Change().user = data;
}

void Account::SyncUserItems(std::vector<UserItemData> items) {
    Change().userItems = std::move(items);
}

std::vector<UserItemData> Account::SyncToUserItems() const {
    std::vector<UserItemData> items = Data().userItems;
    // Clears the ids in a copy; the stored rows keep theirs.
    for (UserItemData& item : items) item.user_id = 0;
    return items;
}

std::string Account::ToString() const {
    return Platform::Format("[ACCOUNT] UserID : {0}, Platform : {1}, OS : {2}, DeviceID : {3}, AdID : {4}",
                            Data().user.id, Data().platform, Data().os, Data().deviceID, Data().adsID);
}

} // namespace Tolva
