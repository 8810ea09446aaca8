// The user manager's grants and spends.

#include <algorithm>

#include "data/tables/GameDataManager.h"
#include "data/user/UserManager.h"
#include "data/user/UserRecords.h"
#include "framework/GameManager.h"
#include "framework/Global.h"
#include "framework/bus/Messages.h"
#include "framework/widget/WidgetManager.h"
#include "services/analytics/AppEventDataManager.h"

namespace Tolva::Manager {
namespace {

/// The log type of everything bought with money.
constexpr const char* InAppLogType = "inapp";

bool IsHeldItem(eItemsType kind) {
    return std::ranges::find(HeldItems, kind) != HeldItems.end();
}

// Tells in-level items from boosters, which picks between the two names of a log type, such as
// buyItem and buyBooster.
bool IsInLevelItem(int itemID) {
    return Global::FindItemAttribute(static_cast<eItemsType>(itemID)) == eItemAttribute::INGAME;
}

FBAppEvent_LvCompleteData& LevelAnalytics() {
    return Global::AppEventDataMgr().GetData<FBAppEvent_LvCompleteData>();
}

} // namespace

const UserItemData* UserManager::GetUserItemData(int itemID) const {
    const auto row = std::ranges::find(_items, itemID, &UserItemData::item_id);
    return row == _items.end() ? nullptr : &*row;
}

int UserManager::GetItemCount(int itemID) const {
    const UserItemData* row = GetUserItemData(itemID);
    return row ? row->cnt : 0;
}

UserItemData& UserManager::FindOrAddItem(int itemID) {
    const auto row = std::ranges::find(_items, itemID, &UserItemData::item_id);
    // A new row starts at count 0 and goes to the end. Growing a deque there leaves references to
    // the other rows valid, so a row's address can be kept.
    return row == _items.end() ? _items.emplace_back(UserItemData{.item_id = itemID}) : *row;
}

void UserManager::AddJewel(int addCnt) {
    _records->account.AddJewel(addCnt);
    Global::WidgetMgr().ShowEffGetCoin();
}

void UserManager::IncJewel(int addCnt) {
    AddJewel(addCnt);
    BroadcastJewel();
    SyncUserDataToLocalData(false);
}

void UserManager::UseJewel(int useCnt) {
    _records->account.UseJewel(useCnt);
}

void UserManager::UseJewel(const JewelGoods& goods) {
    // Read before the spend, as the log entry needs both balances: from 500 with a price of 90 it
    // holds prev 500 and after 410. logSpend reads the second one when it is called.
    const int balanceBefore = GetJewel();
    UseJewel(goods.jewelPrice);
    const auto logSpend = [&](const char* type) { AddJewelLogData({type, "", balanceBefore, GetJewel()}); };

    const auto kind = static_cast<eItemsType>(goods.refId);
    if (kind == eItemsType::MOVE) {
        Global::WidgetMgr().ShowEffGetMove(goods.refCount);
        logSpend("gameContinue");
    } else if (kind == eItemsType::LIFE) {
        AddLife(goods.refCount);
        logSpend("buyLife");
    } else if (IsHeldItem(kind)) {
        const char* type = IsInLevelItem(goods.refId) ? "buyItem" : "buyBooster";
        // A held item leaves an entry in each log: ChangeItem records the new count, logSpend the
        // jewels paid, both under the same type.
        ChangeItem(goods.refId, goods.refCount, type, "");
        logSpend(type);
    }

    BroadcastJewel();
    SyncUserDataToLocalData(true);
    SyncUserItemsToLocalData();
    LevelAnalytics().AddPurchaseProduct(goods.id);
}

void UserManager::AddItem(int id, int cnt, const std::string& type, const std::string& summary) {
    const auto kind = static_cast<eItemsType>(id);
    if (IsHeldItem(kind)) {
        ChangeItem(id, cnt, type, summary);
    } else if (kind == eItemsType::JEWEL) {
        const int balanceBefore = GetJewel();
        AddJewel(cnt);
        AddJewelLogData({type, summary, balanceBefore, GetJewel()});
        BroadcastJewel();
    } else if (kind == eItemsType::LIFE) {
        // For lives, type and summary go unused: no entry joins either log here.
        AddLife(cnt);
    }
    SyncUserDataToLocalData(true);
    SyncUserItemsToLocalData();
}

void UserManager::AddPackage(int id, const std::string& productName) {
    const auto* package =
        Global::GameDataMgr().FindRow<Package>([&](const Package& row) { return row.id == id; });
    if (!package) return;
    // AddItem logs and saves each reward on its own, under the same product name, so a package of
    // three rewards saves three times.
    for (const RewardItem& reward : package->list)
        AddItem(reward.itemId, reward.itemCount, InAppLogType, productName);
}

void UserManager::BuyInAppItem(const IAPGoods& goods) {
    if (goods.refType == "item") {
        AddItem(goods.refId, goods.refCount, InAppLogType, goods.productName);
    } else if (goods.refType == "package") {
        AddPackage(goods.refId, goods.productName);
    }
    LevelAnalytics().AddPurchaseProduct(goods.productName);
}

void UserManager::UseUserItem(int itemID) {
    // An item without a row counts as 0, so this test also keeps ChangeItem from making a row and
    // a log entry for it.
    if (GetItemCount(itemID) > 0)
        ChangeItem(itemID, -1, IsInLevelItem(itemID) ? "useItem" : "useBooster", "");
    SyncUserItemsToLocalData();
}

void UserManager::ClearGame() {
    AddLife(1);
    GameManager& game = Global::GameMgr();
    // Compared before the level is raised: with both at 12 this is a first clear and the player
    // moves to 13, while a replay of level 5 leaves 12 as it is.
    game.FirstClear = GetLevel() == game.CurrentLevel;
    if (game.FirstClear) SetLevel(GetLevel() + 1);
    // The win is stored whole: the level with the life it gives back.
    _records->account.SaveImmediately();
}

// Changes memory only, so callers follow it with the sync calls that save. The entry is built
// after the change because it carries the new count: 3 with a change of -1 is logged as 2.
void UserManager::ChangeItem(int itemID, int change, const std::string& type, const std::string& summary) {
    UserItemData& row = FindOrAddItem(itemID);
    row.cnt = AddToCount(row.cnt, change);
    AddItemLogData({itemID, type, summary, row.cnt});
}

void UserManager::BroadcastJewel() const {
    Global::BroadCast(eBroadcastHandlerType::WIDGET, MsgUpdateJewel(GetJewel()));
}

} // namespace Tolva::Manager
