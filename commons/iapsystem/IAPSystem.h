// The in-app purchases between the game and the app store: maps the game's product keys to the
// store's ids, starts the store once the online services are up, runs one purchase at a time,
// hands every purchase the store delivers (this session's, one paid before a quit, one restored)
// to its purchase listeners, keeps the no-ads flag, and saves what was bought and what is still
// owed. Receipts are trusted as the store reports them.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "commons/SystemParameters/ISystemParameters.h"
#include "commons/iapsystem/IAPSystemParameters.h"
#include "commons/iapsystem/IIAPAnalyticsListener.h"
#include "commons/iapsystem/IIAPPurchaseListener.h"
#include "commons/iapsystem/IIAPSystem.h"
#include "commons/iapsystem/IIAPSystemPersistenceProvider.h"
#include "engine/services/IStoreService.h"

namespace korvel::Commons::IapSystem {

class IAPSystem final : public IIAPSystem,
                        public engine::IStoreListener,
                        public std::enable_shared_from_this<IAPSystem> {
public:
    static constexpr const char* SettingsFile = "IAPSystemParameters.json";

    static std::shared_ptr<IAPSystem> Create() { return std::make_shared<IAPSystem>(); }
    IAPSystem() = default;
    IAPSystem(const IAPSystem&) = delete;
    IAPSystem& operator=(const IAPSystem&) = delete;

    // A record that is not an IAPSystemParameters, or a product key or store id given twice,
    // is a settings error naming the file and the field. Starts the online services.
    void Initialize(const std::shared_ptr<korvel::Commons::ISystemParameters>& parameters,
                    std::shared_ptr<IIAPSystemPersistenceProvider> persistenceProvider,
                    std::shared_ptr<IIAPAnalyticsListener> analyticsListener,
                    std::shared_ptr<engine::IStoreService> store);
    // Every frame: sets purchasing up once the online services are up.
    void UpdateFrame();

    // Listeners are held weakly and told in registration order.
    void RegisterPurchaseListener(const std::shared_ptr<IIAPPurchaseListener>& listener);
    void RemovePurchaseListener(const std::shared_ptr<IIAPPurchaseListener>& listener);
    [[nodiscard]] bool IsValidIapType(const std::string& iapType) const {
        return byKey_.contains(iapType);
    }
    void SetAnalyticsListener(std::shared_ptr<IIAPAnalyticsListener> listener) {
        analyticsListener_ = std::move(listener);
    }
    [[nodiscard]] const std::shared_ptr<IIAPAnalyticsListener>& AnalyticsListener() const {
        return analyticsListener_;
    }
    [[nodiscard]] const std::shared_ptr<engine::IStoreService>& Store() const { return store_; }
    [[nodiscard]] const std::shared_ptr<IAPSystemParameters>& Parameters() const {
        return parameters_;
    }
    [[nodiscard]] IAPInitializationState State() const { return state_; }
    [[nodiscard]] bool IsTransactionInProgress() const { return isTransactionInProgress_; }

    // IIAPSystem
    void TryToPurchaseProduct(const std::string& iapType,
                              std::function<void(bool)> onComplete) override;
    void RestorePurchases(std::function<void(bool)> onComplete) override;
    void UnlockNoAds(bool doSavePersistence) override;
    bool IsProductPurchased(const std::string& iapType) const override;
    std::pair<double, std::string> GetProductPriceAndISOCode(
        const std::string& iapType) const override;
    std::string GetProductPriceWithCurrencySymbol(const std::string& iapType) const override;
    void SetForcedAdsState(ForcedAdsState state) override;
    bool IsInitialized() const override { return state_ == IAPInitializationState::Initialized; }
    bool IsNoAdsEnabled() const override;

    // engine::IStoreListener
    void OnStoreInitialized() override;
    void OnStoreInitializeFailed(const std::string& reason, const std::string& message) override;
    bool ProcessPurchase(const std::string& productId) override;
    void OnPurchaseFailed(const std::string& productId, const std::string& reason,
                          const std::string& message) override;

private:
    void Log(const std::string& message) const;
    void CheckPurchasedProducts();
    void ReconcilePendingMarks();
    [[nodiscard]] std::uint64_t FileWrites() const;
    // Completes with the store the deliveries whose goods have reached the disk.
    void ConfirmSavedPurchases();
    void FinishPurchase(bool success);
    void Save();
    void TakePersistence();
    [[nodiscard]] std::vector<std::shared_ptr<IIAPPurchaseListener>> Listeners() const;
    [[nodiscard]] const IAPProductHolder* Holder(const std::string& iapType) const;

    std::shared_ptr<IAPSystemParameters> parameters_;
    std::shared_ptr<IIAPSystemPersistenceProvider> persistenceProvider_;
    std::shared_ptr<IIAPAnalyticsListener> analyticsListener_;
    std::shared_ptr<engine::IStoreService> store_;
    std::shared_ptr<IAPPersistence> persistence_;
    std::map<std::string, std::size_t> byKey_;
    std::map<std::string, std::string> keyById_;
    std::map<std::string, engine::StoreCatalogItem> catalogById_;
    std::vector<std::weak_ptr<IIAPPurchaseListener>> listeners_;
    // Delivered and saved in memory; the store hears they are complete once a write of the
    // file has finished after they were handed out.
    struct UnconfirmedPurchase {
        std::string productId;
        std::uint64_t writesBefore = 0;
    };
    std::vector<UnconfirmedPurchase> unconfirmed_;
    IAPInitializationState state_ = IAPInitializationState::NA;
    bool startPending_ = false;
    bool isTransactionInProgress_ = false;
    std::string processingIAPType_;
    std::function<void(bool)> purchaseCallback_;
    bool isRestoringPurchases_ = false;
    ForcedAdsState forcedAdsState_ = ForcedAdsState::NoForce;
};

}  // namespace korvel::Commons::IapSystem
