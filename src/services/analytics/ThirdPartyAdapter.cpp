/*
 * Routes analytics events and ad requests to the managers behind them. A sender builds its event,
 * often with the help of a shared capture record, and hands it to Deliver, which asks IsOpen
 * before it calls the manager. Events are built before that gate is asked, so changes to the
 * records happen even when nothing goes out. The capture methods have to run before the purchase
 * or spend they describe, and InitRecordLvAppEvent before the level's counts begin, as it clears
 * them. Ad calls go straight to the ads manager.
 */
#include "services/analytics/ThirdPartyAdapter.h"

#include <exception>

#include "board/level/GameLevelData.h"
#include "data/ItemTypes.h"
#include "data/user/UserManager.h"
#include "engine/GameState.h"
#include "framework/Constants.h"
#include "framework/Global.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AppEventDataManager.h"
#include "services/analytics/AppsflyerEvent.h"
#include "services/analytics/AppsflyerManager.h"
#include "services/analytics/BrazeManager.h"
#include "services/analytics/FBAppEvent.h"
#include "services/analytics/FacebookManager.h"
#include "services/analytics/FirebaseManager.h"
#include "services/privacy/PrivacyPolicyAdapter.h"

namespace Tolva {
namespace {

using Route = ThirdPartyAdapter::ePlatformType;

/// Runs `deliver` when the route is open. A fault inside a service costs that event and nothing more.
void Deliver(Route route, const std::function<void()>& deliver) {
    // A closed route drops the event here; nothing is queued for a later try.
    if (!ThirdPartyAdapter::IsOpen(route)) return;
    try {
        deliver();
    } catch (const std::exception& error) {
        Platform::Log::Warning("an analytics event was lost: {0}", error.what());
    }
}

void Send(const FBAppEvent& event) {
    // Capturing by reference is enough, because Deliver runs the lambda before it returns.
    Deliver(Route::FACEBOOK, [&] { Global::FaceBookMgr().ActEvent(event); });
}

void Send(const AppsflyerEvent& event) {
    Deliver(Route::APPSFLYER, [&] { Global::AppsflyerMgr().ActEvent(event); });
}

template <class Record>
Record& Capture() {
    // A reference to the one record held for the run. Callers must bind it with auto&, or they
    // would change a copy that no event reads.
    return Global::AppEventDataMgr().GetData<Record>();
}

eEventScene CurrentScene() {
    // Any scene other than the level scene counts as the lobby.
    return Platform::TheScene().Name() == Constants::INGAME_SCENE_NAME ? eEventScene::INGAME
                                                                       : eEventScene::LOBBY;
}

} // namespace

bool ThirdPartyAdapter::IsOpen(ePlatformType route) {
    // The order matters: ads are let through before the child check, which closes the other
    // routes. For an adult offline, FACEBOOK is closed while APPSFLYER, BRAZE and FIREBASE are
    // open; FirebaseManager does its own connection check.
    if (route == Route::ADS) return true;
    if (PrivacyPolicyAdapter::Instance().IsChildPrivacy) return false;
    return route != Route::FACEBOOK || Global::IsConnected();
}

void ThirdPartyAdapter::SendAppEvent_AppOpen(bool isOpen) {
    Send(FBAppEvent_AppOpen(isOpen));
}

void ThirdPartyAdapter::SendAppEvent_LvPlay(const std::string& booster) {
    Send(FBAppEvent_LvPlay(booster));
    // Without level data the record keeps the number and move budget it had.
    if (const auto& level = GameState::Instance().leveldata) {
        auto& record = Capture<FBAppEvent_LvCompleteData>();
        record.SetStartLevel(level->gid);
        record.SetInitMove(level->move);
    }
}

void ThirdPartyAdapter::SendAppEvent_LvComplete(bool isGameResult, int getJewel, bool isFail, bool isGiveup) {
    auto& record = Capture<FBAppEvent_LvCompleteData>();
    // The board's count is taken only when the player gives up; otherwise the event carries what
    // the record already holds, which is 0 after Initlize.
    if (isGiveup) record.SetRemainMoveCount(GameState::Instance().CurrentMove);
    // A failed level ends at this call, so its end and play time are taken now. In other cases the
    // values already in the record are sent.
    if (isFail) {
        record.SetLvCompleteDateTime();
        record.SetPlayTime();
    }
    record.GETREWARDJEWEL = getJewel;
    record.IsLvCompleted = isGameResult;
    // Sent last, because the event is built from the record and needs the fields set above.
    Send(FBAppEvent_LvComplete(record));
}

void ThirdPartyAdapter::SendAppEvent_ADStart(eAppEventVideoRewardType type, int level) {
    // The flag is raised even if the gate then drops the event. SendAppEvent_ADEnd lowers it for
    // the same type; other ad types leave it alone.
    if (type == eAppEventVideoRewardType::INTERSTITIAL)
        Capture<FBAppEvent_Interstitial>().IsStartInterstitial = true;
    Send(FBAppEvent_ADStart(type, level));
}

void ThirdPartyAdapter::SendAppEvent_ADEnd(eAppEventVideoRewardType type, int level) {
    if (type == eAppEventVideoRewardType::INTERSTITIAL)
        Capture<FBAppEvent_Interstitial>().IsStartInterstitial = false;
    Send(FBAppEvent_ADEnd(type, level));
}

void ThirdPartyAdapter::SendAppEvent_Pay(const std::string& productId) {
    Send(FBAppEvent_Pay(productId));
}

void ThirdPartyAdapter::SendAppEvent_Purchase(ePurchaseEventType type, int refCount, int jewelPrice) {
    Send(FBAppEvent_Purchase(EventText(type), refCount, jewelPrice));
}

void ThirdPartyAdapter::SendAppEvent_Cross(int level, eAppEventCrossOrigin type, bool isClick) {
    Send(FBAppEvent_Cross(level, type, isClick));
    // Stored after the event is built, so the record still holds the previous origin during the
    // build and the new one for a following SendAppEvent_CrossClick.
    Capture<FBAppEvent_CrossData>().SetCrossOrigin(type);
}

void ThirdPartyAdapter::SendAppEvent_CrossClick(int level) {
    Send(FBAppEvent_CrossClick(level));
}

void ThirdPartyAdapter::SendAppEvent_Review() {
    Send(FBAppEvent_Review());
}

void ThirdPartyAdapter::SendAppsflyer_AdImpression(eAfADType type) {
    Send(AppsflyerEvent_AdImpression(type));
}

void ThirdPartyAdapter::SendAppsflyer_BrImpression() {
    Send(AppsflyerEvent_BrImpression(CurrentScene()));
}

void ThirdPartyAdapter::SendAppsflyer_BrClick() {
    Send(AppsflyerEvent_BrClick(CurrentScene()));
}

void ThirdPartyAdapter::SendAppsflyer_IsRequested() {
    Send(AppsflyerEvent_IsRequested());
}

void ThirdPartyAdapter::SendAppsflyer_IsImpression() {
    Send(AppsflyerEvent_IsImpression());
}

void ThirdPartyAdapter::SendAppsflyer_IsExit() {
    Send(AppsflyerEvent_IsExit());
}

void ThirdPartyAdapter::SendAppsflyer_IsClick() {
    Send(AppsflyerEvent_IsClick());
}

void ThirdPartyAdapter::SendAppsflyer_RvPrompt(eRvScene sceneType, eRvRewardType rewardType, int reward,
                                               const std::string& id) {
    Send(AppsflyerEvent_RvPrompt(RvOffer(sceneType, rewardType, reward, id)));
}

void ThirdPartyAdapter::SendAppsflyer_RvRequested(eRvScene sceneType, eRvRewardType rewardType, int reward,
                                                  const std::string& id) {
    Platform::TextParams offer = RvOffer(sceneType, rewardType, reward, id);
    Send(AppsflyerEvent_RvRequested(offer));
    // The offer is moved away only after the event has used it. The ads manager gets it even when
    // the event was dropped, so the later steps of the same ad can still describe it.
    Global::AdsMgr().SetLastADRewardParams(std::move(offer));
}

void ThirdPartyAdapter::SendAppsflyer_RVInitiated(const std::optional<Platform::TextParams>& param) {
    // Without a kept offer there is nothing to describe, and no event is sent.
    if (param) Send(AppsflyerEvent_RvInitiated(*param));
}

void ThirdPartyAdapter::SendAppsflyer_RVComplete(const std::optional<Platform::TextParams>& param) {
    if (param) Send(AppsflyerEvent_RvCompleted(*param));
}

void ThirdPartyAdapter::SendAppsflyer_FstFail() {
    // Nothing here remembers an earlier report, so each call that passes this check sends the
    // event again.
    if (Global::UserMgr().IsEqualsDateTime()) Send(AppsflyerEvent_FstFail());
}

void ThirdPartyAdapter::SendAppsflyer_TolvaUnderTeen() {
    Send(AppsflyerEvent_UnderTeen());
}

void ThirdPartyAdapter::SendAppsflyer_PurchaseComplate(const Platform::Purchase& purchase) {
    // The manager gets the purchase itself instead of a built event, so this calls Deliver
    // directly to keep the same gate and the same catch.
    Deliver(Route::APPSFLYER, [&] { Global::AppsflyerMgr().PurchaseEvent(purchase); });
}

void ThirdPartyAdapter::SendBraze_PurchaseComplate(const Platform::Purchase& purchase,
                                                   const std::string& productId) {
    Deliver(Route::BRAZE, [&] { Global::BrazeMgr().IAPBrazeEvent(purchase, productId); });
}

void ThirdPartyAdapter::SendFireBase_FBEvent(const std::string& logName, const Platform::EventParams& param) {
    // FacebookManager::ActEvent calls this from within its own delivery. A mirrored event thus
    // passes two gates, and an exception thrown by the app-analytics manager is caught here,
    // before it reaches the outer Deliver.
    Deliver(Route::FIREBASE, [&] { Global::FirebaseMgr().ActEvent(logName, param); });
}

void ThirdPartyAdapter::ShowInterstitial() {
    Global::AdsMgr().ShowInterstitial();
}

void ThirdPartyAdapter::ShowRewarded(eRewardedAds rewardedAdType) {
    Global::AdsMgr().ShowRewardedAd(rewardedAdType);
}

void ThirdPartyAdapter::ShowBanner(Platform::AdPosition position) {
    Global::AdsMgr().ShowBanner(position);
}

void ThirdPartyAdapter::HideBanner(Platform::AdPosition /*position*/) {
    // The position plays no part: the ads manager is asked to hide its banner wherever it was
    // shown.
    Global::AdsMgr().HideBanner();
}

void ThirdPartyAdapter::InitRecordLvAppEvent(const std::string& booster) {
    // The play count lives in the session record, so starting the level record anew leaves it
    // standing.
    Capture<FBAppEvent_AppOpenData>().AddPlayCount();
    auto& record = Capture<FBAppEvent_LvCompleteData>();
    record.Initlize();
    // Has to follow Initlize, which empties the booster text.
    record.SetSelectGameStartPopupBoostered(booster);
}

void ThirdPartyAdapter::SetCapturePay(ePayOrigin payOrigin) {
    auto& record = Capture<FBAppEvent_PayData>();
    // Moves are noted only for origins that report them; for the others the field is left as it
    // was.
    if (ReportsMovesLeft(payOrigin)) record.SetMoveLeft(GameState::Instance().CurrentMove);
    // Reads the jewel balance at this moment, so a call after the goods are granted would note the
    // new balance as the old one.
    record.SetCapturePay();
    record.SetLevel(Global::UserMgr().GetLevel());
    record.SetPayOrigion(payOrigin);
}

void ThirdPartyAdapter::SetCapturePurchase(ePurchaseOrigin purchaseOrigin) {
    // Jewel spends have a record apart from store purchases, so buying jewels in the middle of a
    // spend does not overwrite what was noted for it.
    auto& record = Capture<FBAppEvent_PurchaseData>();
    if (ReportsMovesLeft(purchaseOrigin)) record.SetMoveLeft(GameState::Instance().CurrentMove);
    record.SetCapturePurchase();
    record.SetPurchaseLevel(Global::UserMgr().GetLevel());
    record.SetPurchaseOrigion(purchaseOrigin);
}

ePurchaseEventType ThirdPartyAdapter::GetItemName(int refId) {
    // The id may be any number, since unmatched ones end in NONE. For example, the id of BOMB
    // gives ITEM_B, while an id without a case here gives NONE.
    switch (static_cast<eItemsType>(refId)) {
        case eItemsType::MOVE: return ePurchaseEventType::MOVE;
        case eItemsType::BOOSTER_1: return ePurchaseEventType::BOOSTER_OLB;
        case eItemsType::BOOSTER_2: return ePurchaseEventType::BOOSTER_CB;
        case eItemsType::BOOSTER_3: return ePurchaseEventType::BOOSTER_GM;
        case eItemsType::SHUFFLE: return ePurchaseEventType::ITEM_SHUFFLE;
        case eItemsType::V_LINE_HAMMER: return ePurchaseEventType::ITEM_VR;
        case eItemsType::H_LINE_HAMMER: return ePurchaseEventType::ITEM_HR;
        case eItemsType::BOMB: return ePurchaseEventType::ITEM_B;
        case eItemsType::SINGLEHAMMER: return ePurchaseEventType::ITEM_H;
        default: return ePurchaseEventType::NONE;
    }
}

} // namespace Tolva
