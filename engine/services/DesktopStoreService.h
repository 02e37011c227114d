// The app store on a desktop, where none exists: it behaves like one. Its catalogue (product
// ids, prices, currency codes) comes from the game's settings; a purchase is confirmed by the
// player in the store's own dialog (drawn by a presenter; without one, the settings answer for
// the player), and can be set to be declined or cancelled. Receipts live in a file of the data
// folder: a purchase paid but not yet delivered when the game quit is delivered at the next
// start, and a restore delivers again every owned product. No money moves.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/IStoreDialogPresenter.h"
#include "engine/services/IStoreService.h"

namespace engine {

struct DesktopStoreProduct {
    std::string productId;
    StoreProductType type = StoreProductType::Consumable;
    double price = 0.0;
    std::string isoCurrencyCode = "USD";
    // The catalogue's own display text; empty: the price with the code's symbol.
    std::string priceText;
    std::string title;
};

// What the store answers when no dialog is drawn (batch runs).
enum class DesktopPurchaseAnswer { Buy = 0, Cancel = 1 };

struct DesktopStoreSettings {
    std::vector<DesktopStoreProduct> catalogue;
    DesktopPurchaseAnswer answerWithoutDialog = DesktopPurchaseAnswer::Buy;
    // A confirmed purchase is declined by the bank.
    bool declinePayments = false;
    // The store never becomes ready.
    bool failInitialization = false;
};

class DesktopStoreService final : public IStoreService {
public:
    static constexpr const char* ReceiptsFileName = "storeReceipts.json";
    static constexpr const char* UserCancelled = "UserCancelled";
    static constexpr const char* PaymentDeclined = "PaymentDeclined";
    static constexpr const char* ProductUnavailable = "ProductUnavailable";
    static constexpr const char* ExistingPurchasePending = "ExistingPurchasePending";
    static constexpr const char* PurchasingUnavailable = "PurchasingUnavailable";

    // receiptsFolder holds the receipts file (the game's data folder).
    explicit DesktopStoreService(std::filesystem::path receiptsFolder,
                                 DesktopStoreSettings settings = {});

    void SetSettings(DesktopStoreSettings settings) { settings_ = std::move(settings); }
    [[nodiscard]] const DesktopStoreSettings& Settings() const { return settings_; }
    void SetPresenter(std::shared_ptr<IStoreDialogPresenter> presenter) {
        presenter_ = std::move(presenter);
    }
    // What went wrong reading the receipts file (it is then kept aside), else empty.
    [[nodiscard]] const std::string& ReceiptsError() const { return receiptsError_; }
    // Paid purchases waiting for the game to take them, by product id.
    [[nodiscard]] std::vector<std::string> PendingDeliveries() const;
    [[nodiscard]] std::vector<std::string> PendingTransactions() const override {
        return PendingDeliveries();
    }
    void ConfirmPendingPurchase(const std::string& productId) override;

    std::vector<StoreCatalogItem> DefaultCatalog() const override;
    void StartOnlineServices(const std::string& environment) override;
    StoreOnlineServicesState OnlineServicesState() const override { return online_; }
    std::string OnlineServicesError() const override { return onlineError_; }
    void Initialize(std::vector<StoreProductDefinition> products,
                    std::weak_ptr<IStoreListener> listener) override;
    bool IsInitialized() const override { return initialized_; }
    std::optional<StoreProduct> Product(const std::string& id) const override;
    void InitiatePurchase(const std::string& productId) override;
    void RestoreTransactions(std::function<void(bool, const std::string&)> onDone) override;
    void Update(float realDeltaTime) override;

    // "$1.99" for 1.99 USD, "1.99 XYZ" for a code without a known symbol.
    static std::string FormatPrice(double price, const std::string& isoCurrencyCode);

private:
    struct Receipt {
        std::string productId;
        std::string transactionId;
        bool delivered = false;
        // Handed to the game, which is still to confirm it (not kept in the file: a restart
        // delivers it again).
        bool awaitingConfirmation = false;
    };

    void Post(std::function<void()> action) { posted_.push_back(std::move(action)); }
    void Answered(const std::string& productId, bool confirmed);
    void Deliver(const std::string& transactionId);
    void Complete(std::vector<Receipt>::iterator receipt);
    void Fail(const std::string& productId, const std::string& reason, const std::string& message);
    [[nodiscard]] const DesktopStoreProduct* CatalogueEntry(const std::string& id) const;
    [[nodiscard]] bool IsOwnedType(const std::string& id) const;
    void LoadReceipts();
    void WriteReceipts();

    std::filesystem::path receiptsFile_;
    DesktopStoreSettings settings_;
    std::shared_ptr<IStoreDialogPresenter> presenter_;
    std::weak_ptr<IStoreListener> listener_;
    std::map<std::string, StoreProductType> registered_;
    StoreOnlineServicesState online_ = StoreOnlineServicesState::NotStarted;
    std::string onlineError_;
    bool initializePending_ = false;
    bool initialized_ = false;
    bool purchaseOpen_ = false;
    std::vector<Receipt> receipts_;
    std::string receiptsError_;
    int nextTransaction_ = 1;
    std::deque<std::function<void()>> posted_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
