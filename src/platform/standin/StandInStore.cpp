#include "platform/standin/StandInStore.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "platform/standin/SdkJournal.h"

namespace Tolva::Platform {
namespace {

constexpr const char* UnfinishedKey = "unfinished";
constexpr const char* CountKey = "transactions";
constexpr double CentsPerDollar = 100;

void Note(const char* action, const Product& product) {
    Runtime::Get<SdkJournal>().Record({{"type", "store"}, {"action", action}, {"product", product.id}});
}

/// With the transaction, so that a purchase can be followed from its payment to its end.
void Note(const char* action, const Purchase& purchase) {
    Runtime::Get<SdkJournal>().Record({{"type", "store"},
                                       {"action", action},
                                       {"product", purchase.product.id},
                                       {"transaction", purchase.transactionId}});
}

void CoverGame(bool covered) {
    Runtime::Current().SetPaused(PauseReason::CoveredBySdk, covered);
}

} // namespace

void StandInStore::Initialize(std::vector<ProductDefinition> products, StoreListener& listener) {
    _listener = &listener;
    _nextPoll.emplace_back([this, definitions = std::move(products)] {
        if (definitions.empty()) {
            _listener->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
            return;
        }
        for (const auto& [id, listPrice] : definitions) {
            const double price = std::round(listPrice * CentsPerDollar) / CentsPerDollar;
            _products.push_back({id, price, fmt::format("${:.2f}", price), "USD", true});
        }
        _listener->OnInitialized();
        RestoreTransactions();
    });
}

void StandInStore::Disconnect() {
    _listener = nullptr;
    _products.clear();
    _nextPoll.clear();
    _offered.reset();
    _dialog.reset();
}

void StandInStore::InitiatePurchase(const Product& product) {
    _offered = product;
    _dialog.emplace("StorePurchase");
    _dialog->SetText("Sheet/Product", product.id);
    _dialog->SetText("Sheet/Price", product.localizedPriceText);
    _dialog->OnClick("Sheet/Buy", [this] { Answer(true); });
    _dialog->OnClick("Sheet/Cancel", [this] { Answer(false); });
    _nextPoll.emplace_back([] { CoverGame(true); });
}

void StandInStore::ConfirmPendingPurchase(const Purchase& purchase) {
    Json unfinished = Unfinished();
    unfinished.erase(purchase.transactionId);
    KeepUnfinished(unfinished);
    Note("finished", purchase);
}

void StandInStore::RestoreTransactions() {
    _nextPoll.emplace_back([this] {
        const Json unfinished = Unfinished();
        for (const auto& [transactionId, productId] : unfinished.items()) {
            const auto isBought = [&](const Product& product) { return productId == product.id; };
            const auto product = std::ranges::find_if(_products, isBought);
            if (product != _products.end()) Report({transactionId, *product});
        }
    });
}

void StandInStore::Poll() {
    for (const auto& step : std::exchange(_nextPoll, {})) {
        if (_listener) step();
    }
    if (TheInput().CurrentKeys().backReleased) Answer(false);
}

void StandInStore::Answer(bool buy) {
    if (!_offered) return;
    _nextPoll.emplace_back([this, buy, product = *std::exchange(_offered, std::nullopt)] {
        _dialog.reset();
        CoverGame(false);
        if (buy) {
            Charge(product);
        } else {
            Note("cancelled", product);
            _listener->OnPurchaseFailed(product, PurchaseFailureReason::UserCancelled);
        }
    });
}

void StandInStore::Charge(const Product& product) {
    if (TheDevice().reachability == Reachability::NotReachable) {
        Note("failed", product);
        _listener->OnPurchaseFailed(product, PurchaseFailureReason::PurchasingUnavailable);
        return;
    }
    const int number = _storage.GetInt(CountKey) + 1;
    _storage.SetInt(CountKey, number);
    const Purchase purchase{fmt::format("{}-{}", FormatUtc(TheClock().UtcNow()), number), product};

    Json unfinished = Unfinished();
    unfinished[purchase.transactionId] = product.id;
    KeepUnfinished(unfinished);
    Note("paid", purchase);
    Report(purchase);
}

void StandInStore::Report(const Purchase& purchase) {
    if (_listener->ProcessPurchase(purchase) == PurchaseProcessingResult::Complete) {
        ConfirmPendingPurchase(purchase);
    }
}

Json StandInStore::Unfinished() const {
    const Result<Json> stored = ParseJson(_storage.GetString(UnfinishedKey));
    return stored && stored->is_object() ? *stored : Json::object();
}

void StandInStore::KeepUnfinished(const Json& purchases) {
    _storage.SetString(UnfinishedKey, WriteJson(purchases));
    _storage.Save();
    _storage.Commit();
}

} // namespace Tolva::Platform
