#pragma once

#include <string>
#include <vector>

#include "data/user/UserBase.h"
#include "framework/Prelude.h"

namespace Tolva {

/// `count` plus `change`, held between 0 and the largest count that can be stored.
int AddToCount(int count, int change);

/// What a new player holds: one of each booster and in-level item.
std::vector<UserItemData> StartingItems();

/// The player's main record: identity, level, jewels, items and the changes that wait for upload.
/// Only the user manager changes it. A change is written at the next save.
class Account final : public User::UserRecord<StoredAccount>, public Tracked {
public:
    Account();

    /// Takes over the whole user row. Whether the server has yet to hear of it is the outbox's to mark.
    void SyncUserData(const UserData& data);
    void SyncUserItems(std::vector<UserItemData> items);
    void SyncItemLogDatas(std::vector<ItemLogData> log) { Change().itemLogDatas = std::move(log); }
    void SyncJewelLogDatas(std::vector<JewelLogData> log) { Change().jewelLogDatas = std::move(log); }
    /// The stored items without their user ids.
    std::vector<UserItemData> SyncToUserItems() const;
    const std::vector<ItemLogData>& SyncToItemLogDatas() const { return Data().itemLogDatas; }
    const std::vector<JewelLogData>& SyncToJewelLogDatas() const { return Data().jewelLogDatas; }

    void SetUserID(std::uint32_t id) { Change().user.id = id; }
    void SetCreated(std::string stamp) { Change().user.created = std::move(stamp); }
    void SetUpdated(std::string stamp) { Change().user.updated = std::move(stamp); }
    void SetLevel(int level) { Change().user.level = level; }
    void SetJewel(int jewel) { Change().user.jewel = jewel; }
    void SetFreeCoinShop(std::string date) { Change().freeCoinShop = std::move(date); }
    void AddJewel(int addCnt) { SetJewel(AddToCount(Data().user.jewel, addCnt)); }
    /// The caller has checked the balance.
    void UseJewel(int useCnt) { AddJewel(-useCnt); }

    bool GetNeedSyncPost() const { return Data().needSyncPost == 1; }
    void SetNeedSyncPost(bool needed) { Change().needSyncPost = needed ? 1 : 0; }

    std::string ToString() const override;

private:
    void CreateData() override;
    Routine FetchAdvertisingId();
};

} // namespace Tolva
