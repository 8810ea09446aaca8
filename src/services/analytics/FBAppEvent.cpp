/*
 * Builds the `QV_` events as a name and a list of parameters, and leaves the sending to the
 * caller. The constructor puts in the parameters common to them, then the builders append their
 * own through `Add` and `AddCounts`. Some values are read from the account at that moment, others
 * from the records in `AppEventDataManager`, which must therefore be filled before the event is
 * built.
 */
#include "services/analytics/FBAppEvent.h"

#include <fmt/core.h>

#include <array>
#include <span>

#include "board/level/GameLevelData.h"
#include "data/ItemTypes.h"
#include "data/user/UserManager.h"
#include "engine/GameState.h"
#include "framework/GameManager.h"
#include "framework/Global.h"
#include "services/analytics/AppEventDataManager.h"
#include "services/settings/BuildInfoSettings.h"

namespace Tolva {
namespace {

struct CountedItem {
    const char* key;
    eItemsType id;
};

// Here the counts are what the player holds; `FBAppEvent_LvComplete` sends the same five keys with
// the numbers used in the level.
constexpr std::array<CountedItem, 5> InLevelItems{{{"ITEM_SHUFFLE", eItemsType::SHUFFLE},
                                                   {"ITEM_HR", eItemsType::H_LINE_HAMMER},
                                                   {"ITEM_VR", eItemsType::V_LINE_HAMMER},
                                                   {"ITEM_B", eItemsType::BOMB},
                                                   {"ITEM_H", eItemsType::SINGLEHAMMER}}};
constexpr std::array<CountedItem, 3> Boosters{{{"BOOSTER_OLB", eItemsType::BOOSTER_1},
                                               {"BOOSTER_CB", eItemsType::BOOSTER_2},
                                               {"BOOSTER_GM", eItemsType::BOOSTER_3}}};

// Refers to the manager's live record, not a copy, so later changes to it show through the
// reference.
template <class Record>
const Record& Captured() {
    return Global::AppEventDataMgr().GetData<Record>();
}

void Add(FBAppEvent& event, const Platform::EventParams& params) {
    event.Params.insert(event.Params.end(), params.begin(), params.end());
}

// With the prefix `B4_`, `ITEM_HR` goes out as `B4_ITEM_HR`; without one the key stays bare.
void AddCounts(FBAppEvent& event, std::span<const CountedItem> items, const std::string& prefix = {}) {
    for (const auto& [key, id] : items) {
        event.Params.emplace_back(prefix + key, Global::UserMgr().GetItemCount(static_cast<int>(id)));
    }
}

/// The level, and what the player held before an ad or a purchase.
void AddSituation(FBAppEvent& event, int level, int jewels) {
    // The item counts are read as the event is built, while `jewels` comes from the caller. An
    // event built after the items were granted would thus report the new counts under `B4_`.
    Add(event, {{"LV", level}});
    AddCounts(event, InLevelItems, "B4_");
    AddCounts(event, Boosters, "B4_");
    Add(event, {{"B4_JEWELS", jewels}});
}

void AddAdContext(FBAppEvent& event, eAppEventVideoRewardType rewardType) {
    // The time and the play count come from the app-open record, which is begun anew at the start
    // and whenever focus returns.
    const auto& session = Captured<FBAppEvent_AppOpenData>();
    Add(event, {{"TYPE", EventText(rewardType)},
                {"SESSION_TIME", session.GetSessionTime()},
                {"PLAY_CNT", session.SessionLvPlayCount}});
}

// Keeps the parameter in the event with a visible value when the text is empty.
std::string OrNull(const std::string& text) {
    return text.empty() ? "NULL" : text;
}

} // namespace

FBAppEvent::FBAppEvent(std::string logName) : LogName(std::move(logName)) {
    const Platform::Device& device = Platform::TheDevice();
    // An account without an id yet reports `PLAYER_UID` 0, and a platform other than iOS reports
    // AOS.
    Params = {{"PLAYER_UID", Global::UserMgr().TryGetUserID().value_or(0)},
              {"APP_VERSION", BuildInfoSettings::Instance().BuildVersion},
              {"DEVICE_ID", device.deviceId},
              {"PLAYER_TIME_UTC", Platform::FormatUtc(Platform::TheClock().UtcNow())},
              {"PLATFORM", device.platform == Platform::PlatformKind::IOS ? "IOS" : "AOS"}};
}

FBAppEvent FBAppEvent_AppOpen(bool isBackground) {
    FBAppEvent event("QV_APP_OPEN");
    // A price sum of 0 gives `PLAYER_EVER_PAY` NO; any other gives YES.
    Add(event, {{"PLAYER_EVER_PAY", EventText(Global::UserMgr().GetSumPrice() != 0)},
                {"SESSION_START", isBackground ? "Fore Ground" : "Play"},
                {"JEWELS", Global::UserMgr().GetJewel()}});
    AddCounts(event, InLevelItems);
    AddCounts(event, Boosters);
    return event;
}

FBAppEvent FBAppEvent_LvPlay(const std::string& selectBoosterName) {
    // `leveldata` may be empty, in which case the moves are sent as 0.
    const auto& level = GameState::Instance().leveldata;
    FBAppEvent event("QV_LV_START");
    Add(event, {{"LV", Global::GameMgr().CurrentLevel},
                {"INITIAL_MOVE", level ? level->move : 0},
                {"INITIAL_JEWEL", Global::UserMgr().GetJewel()},
                {"BOOSTER", OrNull(selectBoosterName)}});
    AddCounts(event, InLevelItems);
    return event;
}

FBAppEvent FBAppEvent_LvComplete(const FBAppEvent_LvCompleteData& data) {
    FBAppEvent event("QV_LV_FINISH");
    Add(event, {{"LV", data.StartLevel},
                {"PLAYING_TIME", data.PlayingTime},
                {"LV_CLEARED", EventText(data.IsLvCompleted)},
                {"INITIAL_MOVE", data.InitMove},
                {"MOVE_LEFT", data.RemainMoveCount},
                {"JEWEL_SHOP", EventText(data.IsJewelShopOpend)},
                {"PURCHASE_MOVE", data.PurchaseMoveCount},
                {"PURCHSAE_PRODUCT", data.PurchaseProduct},
                {"INITIAL_JEWEL", data.PrevJewelTotalCount},
                {"GET_JEWEL", data.GETREWARDJEWEL},
                {"BOOSTER", OrNull(data.SelectGameStartPopupBoostered)},
                {"ITEM_SHUFFLE", data.UseItemShuffle},
                {"ITEM_HR", data.UseItemHR},
                {"ITEM_VR", data.UseItemVR},
                {"ITEM_B", data.UseItemBOMB},
                {"ITEM_H", data.UseItemHit}});
    return event;
}

FBAppEvent FBAppEvent_ADStart(eAppEventVideoRewardType rewardType, int level) {
    FBAppEvent event("QV_AD_START");
    AddSituation(event, level, Global::UserMgr().GetJewel());
    AddAdContext(event, rewardType);
    return event;
}

// Sends no `B4_` values, unlike the start event.
FBAppEvent FBAppEvent_ADEnd(eAppEventVideoRewardType rewardType, int level) {
    FBAppEvent event("QV_AD_END");
    Add(event, {{"LV", level}});
    AddAdContext(event, rewardType);
    return event;
}

FBAppEvent FBAppEvent_Pay(const std::string& product) {
    const auto& pay = Captured<FBAppEvent_PayData>();
    FBAppEvent event("QV_PAY");
    // Level and jewels come from the pay record, so `B4_JEWELS` keeps the balance noted there even
    // if the account has changed since.
    AddSituation(event, pay.Lv, pay.B4_JEWELS);
    Add(event, {{"ORIGIN", EventText(pay.OpenPlace)}, {"PAYING_PRODUCT", product}});
    // From LOBBY_PACKAGE no `MOVE_LEFT` is sent at all, rather than a 0.
    if (ReportsMovesLeft(pay.OpenPlace)) Add(event, {{"MOVE_LEFT", pay.RemainMoveCount}});
    return event;
}

FBAppEvent FBAppEvent_Purchase(const std::string& type, int count, int jewel) {
    const auto& spend = Captured<FBAppEvent_PurchaseData>();
    FBAppEvent event("QV_PURCHASE");
    AddSituation(event, spend.Lv, spend.B4_JEWELS);
    // For type MOVE, count 5 and jewel 100 the product reads `MOVE_5_100`.
    Add(event, {{"ORIGIN", EventText(spend.OpenPurchase)},
                {"PURCHASE_PRODUCT", fmt::format("{}_{}_{}", type, count, jewel)}});
    if (ReportsMovesLeft(spend.OpenPurchase)) Add(event, {{"MOVE_LEFT", spend.RemainMoveCount}});
    return event;
}

FBAppEvent FBAppEvent_Cross(int level, eAppEventCrossOrigin origin, bool isClick) {
    FBAppEvent event("QV_CROSS");
    Add(event, {{"LV", level}, {"ORIGIN", EventText(origin)}, {"CLICK", EventText(isClick)}});
    return event;
}

// The origin is read from the cross record, so it has to be set there before the click is
// reported.
FBAppEvent FBAppEvent_CrossClick(int level) {
    FBAppEvent event("QV_CROSS_CLICK");
    Add(event, {{"LV", level}, {"ORIGIN", EventText(Captured<FBAppEvent_CrossData>().FromOrigin)}});
    return event;
}

FBAppEvent FBAppEvent_Review() {
    return FBAppEvent("QV_REVIEW");
}

} // namespace Tolva
