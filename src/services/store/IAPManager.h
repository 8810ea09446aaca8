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
/// A purchase's goods and its transaction's id reach the disk together, and its grant is pushed once they
/// are there. Only once the server holds the goods, after a 200 for a push built from a state that holds
/// them, is the purchase finished with the store: until then the store reports it at every start, so that
/// one whose goods never reached the server survives a reinstall. The stored ids of grants keep a restart
/// from granting it again: it is finished once a push answered 200 carries it. One that nobody is waiting
/// for, left over from an earlier run or an earlier install for instance, is granted by its product id once
/// the title's sync is over and the install knows its account.
///
/// One case grants twice: the server took the push, its answer was lost, and the game is reinstalled
/// before any later push is answered. The new install cannot tell that the account holds the goods, and
/// grants them again: the player gains a pack, and nobody loses one.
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
    /// A purchase granted, with the number of pushes that had been built before its goods were: every push
    /// built after it carries them.
    struct Granted {
        Platform::Purchase purchase;
        int builtBefore = 0;
    };

    /// Whether the purchase is already waiting for its grant, has had it or waits to be finished.
    bool IsKnown(const Platform::Purchase& purchase) const;
    void Grant(const Platform::Purchase& purchase, const SuccessHandler& grant);
    /// Grants whose goods a commit has put on disk go on to wait for the server.
    void KeepSavedGrants();
    /// Finishes with the store the purchases whose goods the server holds.
    void FinishHeldGrants();

    Platform::Store* _store = nullptr; ///< Null off the phones.
    bool _isStoreInitialized = false;
    std::optional<RunningBuy> _purchaseInProgress;
    std::optional<Platform::Purchase> _purchaseArgs; ///< Kept until its analytics are sent.
    std::vector<Platform::Purchase> _ungranted;
    /// Granted, perhaps not yet on disk.
    std::vector<Granted> _unsaved;
    /// On disk with their goods, and finished with the store once the server holds them.
    std::vector<Granted> _unheld;
};

} // namespace Tolva::Manager
