#pragma once

#include <string>
#include <string_view>

#include "platform/core/Clock.h"
#include "services/analytics/AnalyticsTypes.h"

/// The capture records: they carry values from the moment something happens to the moment its event
/// is built. `AppEventDataManager` holds one of each for the run.
namespace Tolva {

/// The level being played, from its start popup to its end, retries included.
struct FBAppEvent_LvCompleteData {
    Platform::UtcTime startTime;
    int StartLevel = 0;
    int InitMove = 0;
    int UseItemShuffle = 0;
    int UseItemHR = 0;
    int UseItemVR = 0;
    int UseItemBOMB = 0;
    int UseItemHit = 0;
    int PrevJewelTotalCount = 0;
    std::string PlayingTime; ///< Whole seconds.
    bool IsJewelShopOpend = false;
    int PurchaseMoveCount = 0;
    std::string PurchaseProduct;
    bool IsPurchase = false;
    std::string SelectGameStartPopupBoostered;
    int GETREWARDJEWEL = 0;
    int RemainMoveCount = 0;
    bool IsLvCompleted = false;
    int PurchaseLifeCount = 0;
    Platform::UtcTime LvCompleteDateTime;

    /// Starts counting anew; the level's number, its move budget and `PlayingTime` are kept.
    void Initlize();
    /// The whole seconds since `Initlize`.
    std::string GetPlayTime() const;
    void SetPlayTime() { PlayingTime = GetPlayTime(); }
    void SetStartLevel(int level) { StartLevel = level; }
    void RecordLv(int level) { SetStartLevel(level); }
    void SetInitMove(int moves) { InitMove = moves; }
    void SetSelectGameStartPopupBoostered(std::string_view names) { SelectGameStartPopupBoostered = names; }
    void SetRemainMoveCount(int remainCount) { RemainMoveCount = remainCount; }
    void SetLvCompleteDateTime();
    void SetJewelShopOpend() { IsJewelShopOpend = true; }
    void BuyLife() { ++PurchaseLifeCount; }
    void BuyMove() { ++PurchaseMoveCount; }
    /// Counts one use of the in-level item with the id `value`.
    void UseIngameItem(int value);
    /// Notes a store offer by its product name.
    void AddPurchaseProduct(std::string_view strProduct);
    /// Notes jewel goods by their row id.
    void AddPurchaseProduct(int id);
};

/// The session: the time since the app last came to the front.
struct FBAppEvent_AppOpenData {
    Platform::UtcTime AppStartTime;
    int SessionLvPlayCount = 0;

    void Initlize();
    /// The whole seconds since `Initlize`.
    std::string GetSessionTime() const;
    void AddPlayCount() { ++SessionLvPlayCount; }
};

/// What the player held before a rewarded ad.
struct FBAppEvent_ADCompleteData {
    int ADPrevItem1 = 0;
    int ADPrevItem2 = 0;
    int ADPrevBooster1 = 0;
    int ADPrevBooster2 = 0;
    int ADPrevBooster3 = 0;
    int ADPrevLive = 0;
    int ADPrevJewels = 0;

    void Initlize() { *this = {.ADPrevLive = ADPrevLive}; }
    void SetCapture();
};

/// The situation before the last purchase with money.
struct FBAppEvent_PayData {
    int Lv = 0;
    int B4_JEWELS = 0;
    int RemainMoveCount = 0;
    ePayOrigin OpenPlace = ePayOrigin::LOBBY;

    /// Notes the jewel balance.
    void SetCapturePay();
    void SetLevel(int level) { Lv = level; }
    void SetPayOrigion(ePayOrigin origin) { OpenPlace = origin; }
    void SetMoveLeft(int moves) { RemainMoveCount = moves; }
};

/// The situation before the last spend of jewels.
struct FBAppEvent_PurchaseData {
    int Lv = 0;
    int B4_JEWELS = 0;
    int RemainMoveCount = 0;
    ePurchaseOrigin OpenPurchase = ePurchaseOrigin::INGAME_ITEM;

    /// Notes the jewel balance.
    void SetCapturePurchase();
    void SetPurchaseLevel(int level) { Lv = level; }
    void SetPurchaseOrigion(ePurchaseOrigin origin) { OpenPurchase = origin; }
    void SetMoveLeft(int moves) { RemainMoveCount = moves; }
};

struct FBAppEvent_Interstitial {
    /// An interstitial's start was reported and its end not yet.
    bool IsStartInterstitial = false;
};

struct FBAppEvent_CrossData {
    /// Where the last cross-promotion was seen.
    eAppEventCrossOrigin FromOrigin = eAppEventCrossOrigin::NON;

    void Initlize() { FromOrigin = eAppEventCrossOrigin::NON; }
    void SetCrossOrigin(eAppEventCrossOrigin origin) { FromOrigin = origin; }
};

} // namespace Tolva
