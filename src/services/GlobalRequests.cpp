// The operations of the application root that belong to the online services.

#include "framework/Global.h"
#include "framework/widget/WidgetManager.h"
#include "services/analytics/AppEventDataManager.h"
#include "services/net/NetManager.h"
#include "services/store/IAPManager.h"

namespace Tolva {
namespace {

void ShowPurchaseFailure(Platform::PurchaseFailureReason reason) {
    const bool isCancelled = reason == Platform::PurchaseFailureReason::UserCancelled;
    Global::WidgetMgr().ShowSystemPopup(
        eSystemPopupType::OK, isCancelled ? "string_buy_cancel_title" : "string_buy_fail_title",
        isCancelled ? "string_buy_cancel_explain" : "string_buy_failed_explain");
}

} // namespace

void Global::RequestLogin(OnNetResultDelegate result, bool bShowLoading) {
    NetMgr().Sync.Login(std::move(result), bShowLoading);
}

void Global::RequestSync(OnNetResultDelegate result) {
    NetMgr().Sync.Pull(std::move(result));
}

void Global::RequestSyncPost(OnNetResultDelegate result) {
    NetMgr().Sync.Push(std::move(result));
}

void Global::ConnectionReturned() {
    NetMgr().Sync.OnConnectionReturned();
}

void Global::LoginCallback(eStatusCode statusCode) {
    NetMgr().Sync.FollowLoginAwayFromTitle(statusCode);
}

std::string Global::GetDeviceType() {
    // The server expects this on every platform.
    return "a";
}

void Global::RequestIAP(const std::string& productID, OnNetResultDelegate result) {
    AppEventDataMgr().GetData<FBAppEvent_PayData>().SetCapturePay();

    const auto onSuccess = [result = std::move(result)](const Platform::Purchase& purchase) {
        IAPManager().PurchaseComplate();
        // The caller grants the offer. If it is gone by now, the player has still paid.
        if (result) {
            result(eStatusCode::Success);
        } else {
            Manager::IAPManager::GrantOffer(purchase.product.id);
        }
    };
    IAPManager().BuyProduct(productID, onSuccess, ShowPurchaseFailure);
}

} // namespace Tolva
