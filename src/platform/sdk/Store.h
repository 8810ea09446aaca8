#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/core/Runtime.h"

namespace Tolva::Platform {

/// A consumable product as the game registers it.
struct ProductDefinition {
    std::string id;
    double listPrice = 0; ///< In US dollars; for a store that keeps no prices of its own.
};

/// A product as the store offers it.
struct Product {
    std::string id;
    double localizedPrice = 0;
    std::string localizedPriceText;
    std::string isoCurrencyCode;
    bool availableToPurchase = false;
};

/// A payment that has gone through.
struct Purchase {
    std::string transactionId;
    Product product;
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason { PurchasingUnavailable, ProductUnavailable, UserCancelled, Unknown };
enum class PurchaseProcessingResult { Complete, Pending };

/// Hears from the store: on the main thread, and never inside the call that asked.
class StoreListener {
public:
    virtual ~StoreListener() = default;

    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    /// A purchase answered with `Pending` is reported again at every start until it is confirmed.
    virtual PurchaseProcessingResult ProcessPurchase(const Purchase& purchase) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

/// The phone's in-app store.
class Store : public Service {
public:
    /// Connects. `listener` hears from the store until `Disconnect`.
    virtual void Initialize(std::vector<ProductDefinition> products, StoreListener& listener) = 0;
    virtual void Disconnect() = 0;
    /// Empty until the store has reported itself initialised.
    virtual std::span<const Product> Products() const = 0;
    virtual void InitiatePurchase(const Product& product) = 0;
    /// Finishes a purchase that was answered with `Pending`.
    virtual void ConfirmPendingPurchase(const Purchase& purchase) = 0;
    /// Has every unfinished purchase reported again.
    virtual void RestoreTransactions() = 0;
};

} // namespace Tolva::Platform
