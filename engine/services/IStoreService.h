// The outside app-store purchasing service: a catalogue of products with the store's prices,
// purchases that the store asks the player to confirm, receipts of what was bought, and a
// restore of what an earlier install owned. Every answer arrives through the listener during
// the service's Update, on the main thread, never from inside the call that caused it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class StoreProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

// A product as the game registers it with the store.
struct StoreProductDefinition {
    std::string id;
    StoreProductType type = StoreProductType::Consumable;
};

// A product as the store knows it once it is ready.
struct StoreProduct {
    std::string id;
    StoreProductType type = StoreProductType::Consumable;
    // The store's name of the product.
    std::string localizedTitle;
    // The price in the player's own currency, its display text and ISO 4217 code.
    double localizedPrice = 0.0;
    std::string localizedPriceString;
    std::string isoCurrencyCode;
    // A finished purchase of a product that is owned (not consumable) is on the receipt.
    bool hasReceipt = false;
};

// A line of the store's default catalogue: the product and its price in US dollars.
struct StoreCatalogItem {
    std::string id;
    StoreProductType type = StoreProductType::Consumable;
    double storePrice = 0.0;
};

enum class StoreOnlineServicesState { NotStarted, Pending, Ready, Failed };

class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnStoreInitialized() = 0;
    virtual void OnStoreInitializeFailed(const std::string& reason, const std::string& message) = 0;
    // A paid purchase to deliver. Answering true completes it: the store forgets a consumable
    // and keeps an owned product on the receipt. Answering false leaves it pending: the game
    // completes it later with ConfirmPendingPurchase (once what it delivered is safely kept),
    // and until then the store delivers it again at the next start.
    virtual bool ProcessPurchase(const std::string& productId) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, const std::string& reason,
                                  const std::string& message) = 0;
};

class IStoreService {
public:
    virtual ~IStoreService() = default;

    [[nodiscard]] virtual std::vector<StoreCatalogItem> DefaultCatalog() const = 0;
    // The platform's online services must be up before purchasing can be set up.
    virtual void StartOnlineServices(const std::string& environment) = 0;
    [[nodiscard]] virtual StoreOnlineServicesState OnlineServicesState() const = 0;
    [[nodiscard]] virtual std::string OnlineServicesError() const = 0;

    // Sets up purchasing with the game's products; the listener hears the result and every
    // later delivery. It is held weakly: a listener that went away hears nothing.
    virtual void Initialize(std::vector<StoreProductDefinition> products,
                            std::weak_ptr<IStoreListener> listener) = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    [[nodiscard]] virtual std::optional<StoreProduct> Product(const std::string& id) const = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    // Completes a purchase whose delivery was answered with false (the oldest such one of the
    // product); nothing when there is none.
    virtual void ConfirmPendingPurchase(const std::string& productId) = 0;
    // The products of the purchases paid and not yet completed, one entry a purchase.
    [[nodiscard]] virtual std::vector<std::string> PendingTransactions() const = 0;
    // Delivers every owned product again; onDone(success, message) comes after them.
    virtual void RestoreTransactions(std::function<void(bool, const std::string&)> onDone) = 0;

    // Called once per frame with unscaled seconds; the answers are delivered here.
    virtual void Update(float realDeltaTime) = 0;
};

}  // namespace engine
