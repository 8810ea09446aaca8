#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "platform/core/Json.h"
#include "platform/sdk/Store.h"
#include "platform/standin/StandInDialog.h"
#include "platform/storage/Preferences.h"

namespace Tolva::Platform {

/// A store that takes no money: a confirmation with buy and cancel. As with a real one, the game is
/// paused meanwhile, and a purchase stays on file until the game has finished it.
class StandInStore final : public Store {
public:
    /// With an empty `folder` unfinished purchases last for the run only.
    explicit StandInStore(const std::filesystem::path& folder) : _storage(folder, "standin-store") {}

    void Initialize(std::vector<ProductDefinition> products, StoreListener& listener) override;
    void Disconnect() override;
    std::span<const Product> Products() const override { return _products; }
    void InitiatePurchase(const Product& product) override;
    void ConfirmPendingPurchase(const Purchase& purchase) override;
    void RestoreTransactions() override;
    void Poll() override;
    void Flush() override { _storage.Flush(); }

private:
    /// Closes the confirmation on the next poll and reports the player's answer.
    void Answer(bool buy);
    void Charge(const Product& product);
    void Report(const Purchase& purchase);
    /// The product id of each unfinished purchase, by its transaction id.
    Json Unfinished() const;
    void KeepUnfinished(const Json& purchases);

    Preferences _storage;
    StoreListener* _listener = nullptr;
    std::vector<Product> _products;
    std::vector<std::function<void()>> _nextPoll;
    std::optional<StandInDialog> _dialog;
    std::optional<Product> _offered; ///< In the confirmation, and not yet answered.
};

} // namespace Tolva::Platform
