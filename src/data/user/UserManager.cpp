/*
 * Fronts the player's records and holds working copies of the items and logs. Start-up builds the
 * records, then copies items and logs out of the account; later changes to those copies reach the
 * account only through the sync methods. Level, jewels and lives have no copy and are read from
 * the records each time. Most methods use the records unchecked, so `OnAppStart` must have run.
 * Changes that must survive a kill are saved within the call, while others wait for a scene load,
 * a pause or the end.
 */
#include "data/user/UserManager.h"

#include <algorithm>
#include <chrono>

#include "data/tables/GameDataManager.h"
#include "data/user/UserRecords.h"
#include "framework/Global.h"
#include "framework/util/StringUtil.h"
#include "services/analytics/BrazeManager.h"

namespace Tolva::Manager {

// Constructor and destructor stand here because destroying `_records` needs the complete type.
UserManager::UserManager() = default;
UserManager::~UserManager() = default;

void UserManager::OnAppStart(ManagerSettingBase* managerSetting) {
    GlobalManagerBase::OnAppStart(managerSetting);
    const GameDataManager& tables = Global::GameDataMgr();
    // The tables must be loaded by now: the life record takes its cap and period once, at
    // construction.
    _records = std::make_unique<User::UserRecords>(tables.MAX_LIFE(), tables.LIFE_CHARGE_TIME());
    ConvertLocalDataToUserData();
}

void UserManager::ConvertLocalDataToUserData() {
    const Account& account = _records->account;
    const std::vector<UserItemData> items = account.SyncToUserItems();
    _items.assign(items.begin(), items.end());
    ItemLogDatas = account.SyncToItemLogDatas();
    JewelLogDatas = account.SyncToJewelLogDatas();
}

void UserManager::OnAppEnd() {
    // Has to come before the reset, as `SaveLocalData` does nothing without records.
    SaveLocalData(true);
    _records.reset();
    GlobalManagerBase::OnAppEnd();
}

void UserManager::OnAppPause(bool paused) {
    // The system may kill a paused app without `OnAppEnd` ever running.
    if (paused) SaveLocalData(true);
}

void UserManager::OnPageEnter(std::string_view /*pageName*/, bool sceneLoad) {
    if (sceneLoad) SaveLocalData(false);
}

void UserManager::OnUpdate(float /*dt*/) {
    // Lives recharge through this call.
    for (User::UserBase* record : _records->All()) record->OnUpdate();
}

void UserManager::SaveLocalData(bool isHard) {
    // After a start-up that failed there is nothing that may replace what is stored.
    if (!_records) return;
    for (User::UserBase* record : _records->All()) record->Save(isHard);
}

int UserManager::GetLevel() const {
    return _records->account.Data().user.level;
}

void UserManager::SetLevel(int level) {
    _records->account.SetLevel(level);
}

int UserManager::GetJewel() const {
    return _records->account.Data().user.jewel;
}

std::uint32_t UserManager::GetSumPrice() const {
    return _records->account.Data().user.sum_price;
}

std::optional<std::uint32_t> UserManager::TryGetUserID() const {
    const std::uint32_t id = _records->account.Data().user.id;
    // Id 0 means that no user id is known; rows that carry it are refused by `UpdateSyncUserData`
    // and `TakeServerAccount`.
    return id == 0 ? std::nullopt : std::optional(id);
}

std::optional<std::string> UserManager::TryGetDeviceID() const {
    const std::string& id = _records->account.Data().deviceID;
    return id.empty() ? std::nullopt : std::optional(id);
}

std::string UserManager::TryGetAdsID() const {
    return _records->account.Data().adsID;
}

UserData UserManager::MakeUserData() const {
    return _records->account.Data().user;
}

bool UserManager::IsEqualsDateTime() const {
    const UserData& user = _records->account.Data().user;
    return user.created == user.updated;
}

bool UserManager::IsWatchAdsShopAble() const {
    // Days are compared as numbers. The initial "0" and a text that is no number both count as 0,
    // so the ad is open; a stored day equal to or after today keeps it closed.
    return Platform::ParseInt(_records->account.Data().freeCoinShop).value_or(0) <
           Platform::ParseInt(TodayAsText());
}

void UserManager::SetFreeCoinShop(std::string date) {
    _records->account.SetFreeCoinShop(std::move(date));
    // Saved at once, so that a restart does not open the same day's ad again.
    _records->account.SaveImmediately();
}

std::string UserManager::TodayAsText() {
    const std::chrono::year_month_day today(
        std::chrono::floor<std::chrono::days>(Platform::TheClock().UtcNow()));
    // The padding makes number order follow the calendar: without it, month 9 day 10 would end in
    // 910 and month 10 day 1 in only 101.
    return StringUtil::Format("{0:D4}{1:D2}{2:D2}", static_cast<int>(today.year()),
                              static_cast<unsigned>(today.month()), static_cast<unsigned>(today.day()));
}

int UserManager::GetLife() const {
    return _records->life.LifeCount();
}

bool UserManager::IsFullLife() const {
    return GetLife() == Global::GameDataMgr().MAX_LIFE();
}

bool UserManager::IsEmptyLife() const {
    return GetLife() <= 0;
}

void UserManager::AddLife(int addCount) {
    // Saved in the frame of what grants it (a payment, a win, an ad), so that a kill cannot part them.
    _records->life.AddLife(addCount);
    _records->life.SaveImmediately();
}

bool UserManager::UseLife() {
    // A level started in place enters no page, so no soft save would write the spend before the level
    // is played.
    if (!_records->life.UseLife()) return false;
    _records->life.SaveImmediately();
    return true;
}

std::string UserManager::GetChargingLeftTime() const {
    // Fractions of a second are cut off, not rounded: 90,999 ms reads 01:30.
    const std::chrono::hh_mm_ss left(_records->life.ChargingLeftTime());
    return StringUtil::Format("{0:D2}:{1:D2}", left.minutes().count(), left.seconds().count());
}

bool UserManager::IsOnBGM() const {
    return _records->option.OnBGM();
}

bool UserManager::IsOnSFX() const {
    return _records->option.OnSFX();
}

void UserManager::SetBGM(bool isActive) {
    _records->option.SetBGM(isActive);
}

void UserManager::SetSFX(bool isActive) {
    _records->option.SetSFX(isActive);
}

bool UserManager::IsExistTutorial(int level) const {
    return _records->tutorial.IsExistTutorial(level);
}

void UserManager::AddTutorialData(int level) {
    _records->tutorial.AddTutorialData(level);
}

bool UserManager::IsEnterEpisode(int stageIdx) {
    return _records->episode.IsEnterEpisode(stageIdx);
}

bool UserManager::NeedSyncPost() const {
    return _records->account.GetNeedSyncPost();
}

void UserManager::MarkNeedSyncPost() {
    _records->account.SetNeedSyncPost(true);
    _records->account.SaveImmediately();
}

void UserManager::InitializeNeedSyncPost() {
    // Not saved here. After a kill before the next save, the stored flag still asks for the post,
    // so it is repeated rather than lost.
    _records->account.SetNeedSyncPost(false);
}

bool UserManager::HasUnsavedAccount() const {
    // This and `SaveAccount` may also be called while there are no records, before start-up or
    // after the end.
    return _records && _records->account.IsValueChange();
}

void UserManager::SaveAccount() {
    if (_records) _records->account.SaveImmediately();
}

void UserManager::UpdateSyncUserID(const UserData& data) {
    // Takes only the id and the stamps; the row's level and jewels are ignored, and the write
    // waits for the next save.
    _records->account.SetUserID(data.id);
    _records->account.SetCreated(data.created);
    _records->account.SetUpdated(data.updated);
}

void UserManager::UpdateSyncUserData(const UserData& data) {
    if (data.id == 0) return;
    _records->account.SyncUserData(data);
    _records->account.SaveImmediately();
    // Neither call is handed a value, so both come after the record has the new row.
    Global::BrazeMgr().SetCustomerUserID();
    BroadcastJewel();
}

void UserManager::UpdateSyncUserContentsData(std::span<const UserItemData> userItems) {
    // A listed item has its whole row replaced; items that the server leaves out keep theirs.
    for (const UserItemData& row : userItems) FindOrAddItem(row.item_id) = row;
    SyncUserItems(_items);
    // Saved at once, as the user row before it: a kill must not leave the server's row beside the items
    // that it replaced.
    _records->account.SaveImmediately();
}

void UserManager::TakeServerAccount(const UserData& data, std::span<const UserItemData> userItems) {
    if (data.id == 0) return;
    // The logs up to now belong to the play that gives way, so they are dropped, sent or not.
    RemoveSentLogs(LogsEnd());
    // What was played here gives way whole: an item that the account does not list is held as a new
    // player holds it. The rows are rewritten in place, as they keep their addresses for the run.
    for (UserItemData& row : _items) row.cnt = 0;
    // The order matters: zero, then the starting count, then the server's. A starting item held 5
    // times ends at 3 if the server lists 3 and at 1 if it lists none; any other unlisted item
    // ends at 0.
    for (const UserItemData& row : StartingItems()) FindOrAddItem(row.item_id).cnt = row.cnt;
    UpdateSyncUserContentsData(userItems);
    UpdateSyncUserData(data);
}

void UserManager::SyncUserItems(const std::deque<UserItemData>& items) {
    _records->account.SyncUserItems({items.begin(), items.end()});
}

LogMarks UserManager::LogsEnd() const {
    // Marks count from the start of the run, removed entries included, so they stay valid when the
    // front of a log is erased: 3 removed and 4 held give 7.
    return {_logsRemoved.jewelLogs + JewelLogDatas.size(), _logsRemoved.itemLogs + ItemLogDatas.size()};
}

void UserManager::RemoveSentLogs(LogMarks end) {
    // A push that an earlier answer has already covered takes nothing more away.
    const auto removeBefore = [](auto& log, size_t& removed, size_t sentEnd) {
        // With 3 already removed, a mark of 7 erases 4 entries. A late mark of 2 gives 2 - 2 = 0,
        // where 2 - 3 would wrap round as unsigned. The outer `min` keeps the erase within the
        // log.
        const size_t count = std::min(sentEnd - std::min(sentEnd, removed), log.size());
        log.erase(log.begin(), log.begin() + static_cast<std::ptrdiff_t>(count));
        removed += count;
    };
    removeBefore(JewelLogDatas, _logsRemoved.jewelLogs, end.jewelLogs);
    removeBefore(ItemLogDatas, _logsRemoved.itemLogs, end.itemLogs);
    SyncLogDatasToLocalData();
}

void UserManager::SyncLogDatasToLocalData() {
    _records->account.SyncItemLogDatas(ItemLogDatas);
    // The save in this call also writes the item log set above, so both logs go out in one write.
    SyncJewelLogDatasToLocalData();
}

void UserManager::SyncJewelLogDatasToLocalData() {
    _records->account.SyncJewelLogDatas(JewelLogDatas);
    _records->account.SaveImmediately();
}

void UserManager::SyncUserDataToLocalData(bool bSyncJewelData) {
    if (bSyncJewelData) SyncJewelLogDatasToLocalData();
    // The row comes from this same record, so no value changes; the call marks the record, and the
    // save below therefore always writes.
    _records->account.SyncUserData(MakeUserData());
    _records->account.SaveImmediately();
}

void UserManager::SyncUserItemsToLocalData() {
    // Log and items are both set before the single save, so a count is never stored without the
    // log held beside it.
    _records->account.SyncItemLogDatas(ItemLogDatas);
    SyncUserItems(_items);
    _records->account.SaveImmediately();
}

} // namespace Tolva::Manager
