#include "services/store/IAPManager.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "data/tables/GameDataManager.h"
#include "data/user/UserManager.h"
#include "framework/Global.h"
#include "framework/PlayerPlace.h"
#include "framework/util/StringUtil.h"
#include "framework/widget/WidgetManager.h"
#include "platform/core/Log.h"
#include "platform/storage/Preferences.h"
#include "services/analytics/ThirdPartyAdapter.h"
#include "services/net/NetManager.h"

namespace Tolva::Manager {
namespace {

using Platform::Purchase;
using Platform::PurchaseFailureReason;

/// The transactions granted, oldest first, one a line. Each is saved with its goods, so a purchase whose
/// confirmation never reached the store is not granted a second time, however many wait at once. A value
/// of one transaction, as earlier versions kept only the last one granted, reads as a list of one.
constexpr const char* GrantedKey = "tolva_lastGrantedPurchase";
constexpr const char* GrantedSeparator = "\n";
/// The newest ones are kept: far more than can ever wait for the store's confirmation at once.
constexpr size_t KeptGrants = 100;

Platform::Preferences& Preferences() {
    return Platform::Runtime::Get<Platform::Preferences>();
}

std::vector<std::string> StoredGrants() {
    return StringUtil::Split(Preferences().GetString(GrantedKey), GrantedSeparator,
                             StringUtil::EmptyParts::Remove);
}

/// Saved with the goods of the newest one.
void StoreGrants(const std::vector<std::string>& transactionIds) {
    std::string text;
    for (const std::string& id : transactionIds) text += (text.empty() ? "" : GrantedSeparator) + id;
    Preferences().SetString(GrantedKey, text);
    Preferences().Save();
}

bool IsGranted(const Purchase& purchase) {
    const std::vector<std::string> granted = StoredGrants();
    return std::ranges::find(granted, purchase.transactionId) != granted.end();
}

/// A level plays or is about to, or a page is on its way, which may bring one.
bool IsLevelAhead() {
    return PlayerPlace::IsInLevel() || PlayerPlace::IsLevelStarting() || PlayerPlace::IsBetweenPages();
}

const IAPGoods* FindOffer(std::string_view productId) {
    const auto& tables = Global::GameDataMgr();
    return tables.FindRow<IAPGoods>(
        [&](const IAPGoods& row) { return tables.GetIAPProductOrNull(row.iapId).productId == productId; });
}

} // namespace

void IAPManager::OnAppStart(ManagerSettingBase* managerSetting) {
    GlobalManagerBase::OnAppStart(managerSetting);
    InitializePurchasing();
}

void IAPManager::OnAppEnd() {
    if (_store) _store->Disconnect();
    _isStoreInitialized = false;
    _purchaseArgs.reset();
    GlobalManagerBase::OnAppEnd();
}

void IAPManager::OnUpdate(float /*dt*/) {
    KeepSavedGrants();
    FinishHeldGrants();
    // A grant made before the title's sync is over could be overwritten by the record that it pulls, and
    // one made before the install knows its account (started offline, its login failed, or the account
    // is owed) would give way to that account. The store reports it again at every start meanwhile. Nor
    // does one change a level as it plays, or is about to: its boosters and items wait until it is over.
    if (_ungranted.empty() || !_unsaved.empty() || !PlayerPlace::IsPastTitle() ||
        !Global::NetMgr().Sync.KnowsAccount() || IsLevelAhead())
        return;

    const Purchase purchase = _ungranted.front();
    _ungranted.erase(_ungranted.begin());
    Grant(purchase, [this](const Purchase& paid) {
        PurchaseComplate();
        GrantOffer(paid.product.id);
    });
}

bool IAPManager::BuyProduct(std::string_view productID, SuccessHandler success, FailureHandler fail) {
    const Platform::Product* product = GetProduct(productID);
    if (_purchaseInProgress || !product || !product->availableToPurchase) return false;

    Global::WidgetMgr().ShowWaitNetwork();
    _purchaseInProgress = RunningBuy{product->id, std::move(success), std::move(fail)};
    _store->InitiatePurchase(*product);
    return true;
}

std::string IAPManager::FindProducts(std::string_view strProductID) const {
    const Platform::Product* product = GetProduct(strProductID);
    return product ? product->localizedPriceText : std::string();
}

const Platform::Product* IAPManager::GetProduct(std::string_view id) const {
    if (!_isStoreInitialized) return nullptr;
    const auto products = _store->Products();
    const auto product = std::ranges::find(products, id, &Platform::Product::id);
    return product == products.end() ? nullptr : &*product;
}

void IAPManager::PurchaseComplate() {
    const std::optional<Purchase> purchase = std::exchange(_purchaseArgs, std::nullopt);
    if (!purchase) return;
    ThirdPartyAdapter::SendAppsflyer_PurchaseComplate(*purchase);
    ThirdPartyAdapter::SendBraze_PurchaseComplate(*purchase, purchase->product.id);
    ThirdPartyAdapter::SendAppEvent_Pay(purchase->product.id);
}

void IAPManager::GrantOffer(std::string_view productId) {
    const IAPGoods* offer = FindOffer(productId);
    if (!offer) return;
    Global::UserMgr().BuyInAppItem(*offer);
    Global::RequestSyncPost({});
}

void IAPManager::RestorePurchases() {
    if (_isStoreInitialized && Platform::TheDevice().platform == Platform::PlatformKind::IOS) {
        _store->RestoreTransactions();
    }
}

void IAPManager::OnInitializeFailed(Platform::InitializationFailureReason reason) {
    _isStoreInitialized = false;
    if (!_purchaseInProgress) return;

    using enum Platform::InitializationFailureReason;
    PurchaseFailureReason failure = PurchaseFailureReason::Unknown;
    if (reason == PurchasingUnavailable) failure = PurchaseFailureReason::PurchasingUnavailable;
    if (reason == NoProductsAvailable) failure = PurchaseFailureReason::ProductUnavailable;
    if (reason == AppNotKnown) failure = PurchaseFailureReason::UserCancelled;
    EndBuy().onFailure(failure);
}

Platform::PurchaseProcessingResult IAPManager::ProcessPurchase(const Purchase& purchase) {
    if (IsKnown(purchase)) return Platform::PurchaseProcessingResult::Pending;
    if (IsGranted(purchase)) {
        // Granted in an earlier run: its goods reached the disk in the commit that stored its id, and with
        // them the mark of their push. Only a 200 for a push asked for since clears the mark, or an account
        // taken whole, which an install that holds its id never takes. So a clear mark means that the server
        // holds a state with the goods. While it is set, every push of this run is built from a disk that
        // holds them, so the first that the server takes carries them.
        if (!Global::NetMgr().Sync.IsPushPending()) return Platform::PurchaseProcessingResult::Complete;
        _unheld.push_back({purchase, 0});
        return Platform::PurchaseProcessingResult::Pending;
    }

    if (_purchaseInProgress && _purchaseInProgress->productId == purchase.product.id) {
        Grant(purchase, EndBuy().onSuccess);
    } else if (FindOffer(purchase.product.id)) {
        _ungranted.push_back(purchase);
    } else {
        Platform::Log::Warning("the purchase of {0} stays open: no offer sells it", purchase.product.id);
    }
    return Platform::PurchaseProcessingResult::Pending;
}

void IAPManager::OnPurchaseFailed(const Platform::Product& product, PurchaseFailureReason reason) {
    if (_purchaseInProgress && _purchaseInProgress->productId == product.id) EndBuy().onFailure(reason);
}

void IAPManager::InitializePurchasing() {
    if (!CheckPlatform(true)) return;

    const bool isIos = Platform::TheDevice().platform == Platform::PlatformKind::IOS;
    std::vector<Platform::ProductDefinition> catalogue;
    if (const auto* rows = Global::GameDataMgr().GetIAPListOrNull()) {
        for (const IAP& row : *rows)
            catalogue.push_back({row.productId, isIos ? row.iosPrice : row.aosPrice});
    }
    _store = &Platform::Runtime::Get<Platform::Store>();
    _store->Initialize(std::move(catalogue), *this);
}

void IAPManager::LogProducts(bool onlyAvailable) const {
    if (!_isStoreInitialized) return;
    for (const Platform::Product& product : _store->Products()) {
        if (onlyAvailable && !product.availableToPurchase) continue;
        Setting()->Log(product.id + ": " + product.localizedPriceText);
    }
}

IAPManager::RunningBuy IAPManager::EndBuy() {
    Global::WidgetMgr().HideWaitNetwork();
    return *std::exchange(_purchaseInProgress, std::nullopt);
}

bool IAPManager::IsKnown(const Purchase& purchase) const {
    const auto isSame = [&](const Purchase& other) { return other.transactionId == purchase.transactionId; };
    return std::ranges::any_of(_ungranted, isSame) ||
           std::ranges::any_of(_unsaved, isSame, &Granted::purchase) ||
           std::ranges::any_of(_unheld, isSame, &Granted::purchase);
}

void IAPManager::Grant(const Purchase& purchase, const SuccessHandler& grant) {
    _purchaseArgs = purchase;
    auto& sync = Global::NetMgr().Sync;
    const int builtBefore = sync.BuiltPushes();
    grant(purchase);
    // The push that brings the goods to the server, whether or not the grant asked for one: one asked in
    // the same frame leaves with it.
    Global::RequestSyncPost({});
    std::vector<std::string> granted = StoredGrants();
    granted.push_back(purchase.transactionId);
    if (granted.size() > KeptGrants)
        granted.erase(granted.begin(), granted.end() - static_cast<std::ptrdiff_t>(KeptGrants));
    StoreGrants(granted);
    _unsaved.push_back({purchase, builtBefore});
    KeepSavedGrants();
}

void IAPManager::KeepSavedGrants() {
    // The grant's push, like every push, leaves only once the goods and their transaction are on disk.
    // A commit that succeeds builds it at once (`Net::Outbox::OnCommitted`); it leaves at the next update.
    if (_unsaved.empty() || !Preferences().Commit()) return;
    std::ranges::move(std::exchange(_unsaved, {}), std::back_inserter(_unheld));
}

void IAPManager::FinishHeldGrants() {
    const int held = Global::NetMgr().Sync.NewestHeldPush();
    std::vector<Purchase> finished;
    std::erase_if(_unheld, [&](const Granted& granted) {
        if (granted.builtBefore >= held) return false;
        finished.push_back(granted.purchase);
        return true;
    });
    for (const Purchase& purchase : finished) _store->ConfirmPendingPurchase(purchase);
}

} // namespace Tolva::Manager
