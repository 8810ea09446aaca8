#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ManagerBase.h"
#include "platform/sdk/Store.h"

namespace Tolva::Manager {

class IAPManagerSetting : public ManagerSettingBase {};

/// Offers the rows of the "iaps" table in the phone's store and runs one purchase at a time.
///
/// A purchase is confirmed to the store, and its grant pushed to the server, only once the grant is on disk.
/// One that nobody is waiting for, left over from an earlier run or an earlier install for instance, is
/// granted by its product id once the title's sync is over and the install knows its account.
class IAPManager final : public GlobalManagerBase<IAPManagerSetting>, public Platform::StoreListener {
public:
    /// Must grant what was bought before it returns.
    using SuccessHandler = std::function<void(const Platform::Purchase&)>;
    using FailureHandler = std::function<void(Platform::PurchaseFailureReason)>;

    void OnAppStart(ManagerSettingBase* managerSetting) override;
    void OnAppEnd() override;
    void OnUpdate(float dt) override;

    /// Starts a purchase behind the network-wait popup; one of the handlers runs when the store answers.
    /// Silently false when the store is not ready, is busy with another purchase or does not sell the
    /// product.
    bool BuyProduct(std::string_view productID, SuccessHandler success, FailureHandler fail);
    /// The store's price text; empty when the store is not ready or does not know the product.
    std::string FindProducts(std::string_view strProductID) const;
    /// Null when the store is not ready or does not know the product.
    const Platform::Product* GetProduct(std::string_view id) const;
    /// Sends the analytics of the purchase that has just completed, once.
    void PurchaseComplate();
    /// Grants and pushes the shop's offer for a store product.
    static void GrantOffer(std::string_view productId);
    /// Whether the store has reported itself ready.
    bool IsStoreInitialized() const { return _isStoreInitialized; }
    bool IsInitialized() const { return IsStoreInitialized(); }
    /// On iOS, has the store report unfinished purchases again.
    void RestorePurchases();
    /// Write the store's products, or only those for sale, to the manager's debug log.
    void LoggingProducts() const { LogProducts(false); }
    void AvailableItemLogging() const { LogProducts(true); }

    void OnInitialized() override { _isStoreInitialized = true; }
    void OnInitializeFailed(Platform::InitializationFailureReason reason) override;
    Platform::PurchaseProcessingResult ProcessPurchase(const Platform::Purchase& purchase) override;
    void OnPurchaseFailed(const Platform::Product& product, Platform::PurchaseFailureReason reason) override;

private:
    struct RunningBuy {
        std::string productId;
        SuccessHandler onSuccess;
        FailureHandler onFailure;
    };

    void InitializePurchasing();
    void LogProducts(bool onlyAvailable) const;
    RunningBuy EndBuy();
    /// Whether the purchase is already waiting for its grant or has had it.
    bool IsKnown(const Platform::Purchase& purchase) const;
    void Grant(const Platform::Purchase& purchase, const SuccessHandler& grant);
    void ConfirmSavedGrants();

    Platform::Store* _store = nullptr; ///< Null off the phones.
    bool _isStoreInitialized = false;
    std::optional<RunningBuy> _purchaseInProgress;
    std::optional<Platform::Purchase> _purchaseArgs; ///< Kept until its analytics are sent.
    std::vector<Platform::Purchase> _ungranted;
    /// Granted, perhaps not yet on disk, and not yet confirmed to the store.
    std::vector<Platform::Purchase> _unconfirmed;
};

} // namespace Tolva::Manager
