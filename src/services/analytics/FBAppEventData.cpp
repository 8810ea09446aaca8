/*
 * Fills the capture records from the clock and the player's holdings, so that an event built later
 * can tell how things stood before. Initlize stamps a record's start, and the time getters measure
 * from that stamp, so it has to run before they are asked. The level record then gathers uses and
 * purchases during play, while the ad, pay and purchase captures overwrite what they noted last.
 */
#include "services/analytics/FBAppEventData.h"

#include <cmath>

#include "data/ItemTypes.h"
#include "data/user/UserManager.h"
#include "framework/Global.h"
#include "platform/core/Runtime.h"

namespace Tolva {
namespace {

Platform::UtcTime Now() {
    return Platform::TheClock().UtcNow();
}

// Rounds to the nearest second instead of cutting off: 59.6 s gives "60" and 59.4 s gives "59".
std::string WholeSecondsSince(Platform::UtcTime start) {
    return std::to_string(std::llround(std::chrono::duration<double>(Now() - start).count()));
}

int Count(eItemsType item) {
    return Global::UserMgr().GetItemCount(static_cast<int>(item));
}

} // namespace

void FBAppEvent_LvCompleteData::Initlize() {
    startTime = Now();
    PrevJewelTotalCount = Global::UserMgr().GetJewel();
    SelectGameStartPopupBoostered.clear();
    IsJewelShopOpend = false;
    IsLvCompleted = false;
    IsPurchase = false;
    // Stands in the record until a first purchase; AddPurchaseProduct clears it because IsPurchase
    // is false, so the two must be reset together.
    PurchaseProduct = "NULL";
    PurchaseMoveCount = 0;
    GETREWARDJEWEL = 0;
    RemainMoveCount = 0;
    UseItemShuffle = 0;
    UseItemHR = 0;
    UseItemVR = 0;
    UseItemBOMB = 0;
    UseItemHit = 0;
}

std::string FBAppEvent_LvCompleteData::GetPlayTime() const {
    return WholeSecondsSince(startTime);
}

void FBAppEvent_LvCompleteData::SetLvCompleteDateTime() {
    LvCompleteDateTime = Now();
}

void FBAppEvent_LvCompleteData::UseIngameItem(int value) {
    switch (static_cast<eItemsType>(value)) {
        case eItemsType::SHUFFLE: ++UseItemShuffle; break;
        case eItemsType::V_LINE_HAMMER: ++UseItemVR; break;
        case eItemsType::H_LINE_HAMMER: ++UseItemHR; break;
        case eItemsType::BOMB: ++UseItemBOMB; break;
        case eItemsType::SINGLEHAMMER: ++UseItemHit; break;
        // Other ids, boosters among them, are not counted.
        default: break;
    }
}

void FBAppEvent_LvCompleteData::AddPurchaseProduct(std::string_view strProduct) {
    if (!IsPurchase) PurchaseProduct.clear();
    // The separator follows each name, the last one too: row 3 and then "PACK" give "JEWEL_3,
    // PACK, ".
    PurchaseProduct.append(strProduct).append(", ");
    IsPurchase = true;
}

void FBAppEvent_LvCompleteData::AddPurchaseProduct(int id) {
    // The built string converts to a string_view, so this calls the other overload and not itself.
    AddPurchaseProduct("JEWEL_" + std::to_string(id));
}

void FBAppEvent_AppOpenData::Initlize() {
    AppStartTime = Now();
    SessionLvPlayCount = 0;
}

std::string FBAppEvent_AppOpenData::GetSessionTime() const {
    return WholeSecondsSince(AppStartTime);
}

void FBAppEvent_ADCompleteData::SetCapture() {
    ADPrevItem1 = Count(eItemsType::SHUFFLE);
    ADPrevItem2 = Count(eItemsType::V_LINE_HAMMER);
    ADPrevBooster1 = Count(eItemsType::BOOSTER_1);
    ADPrevBooster2 = Count(eItemsType::BOOSTER_2);
    ADPrevBooster3 = Count(eItemsType::BOOSTER_3);
    ADPrevJewels = Global::UserMgr().GetJewel();
}

void FBAppEvent_PayData::SetCapturePay() {
    B4_JEWELS = Global::UserMgr().GetJewel();
}

void FBAppEvent_PurchaseData::SetCapturePurchase() {
    B4_JEWELS = Global::UserMgr().GetJewel();
}

} // namespace Tolva
