#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/TableRows.h"
#include "data/user/UserRows.h"
#include "framework/ManagerBase.h"
#include "services/settings/VersionInfoData.h"

namespace Tolva::User {
struct UserRecords;
}

namespace Tolva::Manager {

class UserManagerSetting : public ManagerSettingBase {};

/// A place in each change log, counted in entries since the start of the run.
struct LogMarks {
    size_t jewelLogs = 0;
    size_t itemLogs = 0;
};

/// Owns the player's records. Every grant and spend goes through it: it logs the change for the server,
/// tells the jewel views and saves. Pushing the change is left to the caller.
class UserManager final : public GlobalManagerBase<UserManagerSetting> {
public:
    UserManager();
    ~UserManager() override;

    void OnAppStart(ManagerSettingBase* managerSetting) override;
    void OnAppEnd() override;
    void OnAppPause(bool paused) override;
    void OnPageEnter(std::string_view pageName, bool sceneLoad) override;
    /// Recharges lives.
    void OnUpdate(float dt) override;
    /// Writes the changed records; with `isHard` the unchanged ones too.
    void SaveLocalData(bool isHard);

    // The account.
    /// The level played next.
    int GetLevel() const;
    /// Written at the next save.
    void SetLevel(int level);
    int GetJewel() const;
    /// What the player has paid, as the server keeps it.
    std::uint32_t GetSumPrice() const;
    /// None until the server has given one.
    std::optional<std::uint32_t> TryGetUserID() const;
    /// None when the device has no id.
    std::optional<std::string> TryGetDeviceID() const;
    /// Empty while it is unknown or tracking is off.
    std::string TryGetAdsID() const;
    UserData MakeUserData() const;
    /// Whether the server's row has never been updated, as for a new player.
    bool IsEqualsDateTime() const;
    /// Whether the shop's free-jewel ad is still to be had this UTC day.
    bool IsWatchAdsShopAble() const;
    /// Stores the day of that ad, as `TodayAsText` writes it.
    void SetFreeCoinShop(std::string date);
    /// The UTC date as yyyyMMdd.
    static std::string TodayAsText();

    // Grants and spends.
    /// Rows keep their addresses for the run.
    const std::deque<UserItemData>& Items() const { return _items; }
    const UserItemData* GetUserItemData(int itemID) const;
    /// 0 for an item that has no row.
    int GetItemCount(int itemID) const;
    /// Adds to the balance and shows the jewel effect; no log, message or save.
    void AddJewel(int addCnt);
    /// The reward for a clear: told and saved, but not logged.
    void IncJewel(int addCnt);
    /// Buys goods for jewels. The caller has checked that the balance covers the price.
    void UseJewel(const JewelGoods& goods);
    /// Takes from the balance; no log, message or save.
    void UseJewel(int useCnt);
    /// Grants jewels, lives, a booster or an in-level item. `type` and `summary` go into the change log.
    void AddItem(int id, int cnt, const std::string& type, const std::string& summary);
    void AddPackage(int id, const std::string& productName);
    /// Grants an offer of the shop that has been paid for.
    void BuyInAppItem(const IAPGoods& goods);
    /// Spends one of an item, if the player has one.
    void UseUserItem(int itemID);
    /// After a win: gives the life back, and advances the player when it was their highest level. Saved
    /// at once.
    void ClearGame();

    // Lives.
    int GetLife() const;
    bool IsFullLife() const;
    bool IsEmptyLife() const;
    /// Up to the cap. Saved at once.
    void AddLife(int addCount);
    /// False when none is left. Saved at once.
    bool UseLife();
    /// The time to the next life, as mm:ss.
    std::string GetChargingLeftTime() const;

    // Options, tutorials and episodes; changes are saved at once.
    bool IsOnBGM() const;
    bool IsOnSFX() const;
    void SetBGM(bool isActive);
    void SetSFX(bool isActive);
    bool IsExistTutorial(int level) const;
    void AddTutorialData(int level);
    /// Records the stage as entered. True the first time only.
    bool IsEnterEpisode(int stageIdx);

    // The state shared with the game server.
    /// The changes that wait for upload, oldest first. Entries are only ever added at the end, and only
    /// `RemoveSentLogs` takes them away, from the front.
    std::vector<ItemLogData> ItemLogDatas;
    std::vector<JewelLogData> JewelLogDatas;
    /// The bearer token of the last login, empty once the server has refused it; never stored.
    std::string ProtocolToken;

    /// Whether the server has yet to acknowledge the local state. Survives a restart. The outbox of the
    /// online services owns it: it alone calls the two below.
    bool NeedSyncPost() const;
    /// Sets that flag and saves the account.
    void MarkNeedSyncPost();
    /// Clears it; written at the next save.
    void InitializeNeedSyncPost();
    /// The account has changed since it was last written into the store, and so is not on disk before the
    /// commit that follows its next save.
    bool HasUnsavedAccount() const;
    /// Writes the account into the store.
    void SaveAccount();
    void AddItemLogData(ItemLogData entry) { ItemLogDatas.push_back(std::move(entry)); }
    void AddJewelLogData(JewelLogData entry) { JewelLogDatas.push_back(std::move(entry)); }
    /// Where both logs end now, counted in entries since the start of the run. A push notes it as it is
    /// built, so that its answer knows which entries it carried.
    LogMarks LogsEnd() const;
    /// Takes away the entries before `end`, which a push carried and the server has acknowledged, and
    /// saves the account. Entries added after that push was built stay for the next one.
    void RemoveSentLogs(LogMarks end);

    void UpdateProtocolToken(std::string token) { ProtocolToken = std::move(token); }
    void UpdateVersionData(VersionInfoData versionInfo) { _versionInfo = std::move(versionInfo); }
    eUpdateState GetUpdateState() const { return _versionInfo.GetUpdateState(); }
    const std::string& GetStoreLink() const { return _versionInfo.StoreLink(); }
    bool IsOpenAgeGate() const { return _versionInfo.IsOpenAgeGate(); }

    /// Adopts the server's id and stamps and keeps the progress. Written at the next save.
    void UpdateSyncUserID(const UserData& data);
    /// Takes over the server's whole user row and saves; a row without an id is ignored.
    void UpdateSyncUserData(const UserData& data);
    /// Merges the server's item rows into the list: each row that it lists replaces the device's, and the
    /// others keep their counts. Saves the account at once.
    void UpdateSyncUserContentsData(std::span<const UserItemData> userItems);
    /// Takes the server's account whole, in place of what was played here: its user row and its items,
    /// each item that it does not list at a new player's count (`StartingItems`), with both change logs
    /// emptied, since they tell of changes to a state that has given way. Saved at once, so that the row
    /// and the items reach the disk in one commit. Nothing changes for a row without an id.
    void TakeServerAccount(const UserData& data, std::span<const UserItemData> userItems);

    // Copies of the working state into the account.
    /// Written at the next save; the others save at once.
    void SyncUserItems(const std::deque<UserItemData>& items);
    void SyncLogDatasToLocalData();
    void SyncJewelLogDatasToLocalData();
    void SyncUserDataToLocalData(bool bSyncJewelData);
    void SyncUserItemsToLocalData();

private:
    void ConvertLocalDataToUserData();
    UserItemData& FindOrAddItem(int itemID);
    /// Changes the count of a booster or an item, with a new row if need be, and logs it.
    void ChangeItem(int itemID, int change, const std::string& type, const std::string& summary);
    void BroadcastJewel() const;

    /// All five records, from the end of a successful start-up to the manager's end.
    std::unique_ptr<User::UserRecords> _records;
    std::deque<UserItemData> _items;
    LogMarks _logsRemoved; ///< The entries taken from the front of each log in this run.
    VersionInfoData _versionInfo;
};

} // namespace Tolva::Manager
