// The shop: knows the offers, their prices and their purchase history, and runs purchases
// through its processor. What a price takes and what an offer grants are the game's handlers'
// business. It also hears the in-app purchases, to grant store deliveries that did not come
// through its own purchase path.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "commons/iapsystem/IIAPPurchaseListener.h"
#include "commons/iapsystem/IIAPSystem.h"
#include "commons/monetization/MonetizationInterfaces.h"
#include "commons/shopsystem/IShopPersistenceProvider.h"
#include "commons/shopsystem/IShopSystem.h"
#include "commons/shopsystem/ShopOfferProcessor.h"
#include "commons/shopsystem/ShopSystemParameters.h"
#include "commons/timersystem/ITimerSystem.h"

namespace korvel::Commons::ShopSystem {

class ShopSystem final : public IShopSystem, public IapSystem::IIAPPurchaseListener {
public:
    static std::shared_ptr<ShopSystem> Create(std::shared_ptr<ShopSystemParameters> parameters) {
        return std::make_shared<ShopSystem>(std::move(parameters));
    }
    explicit ShopSystem(std::shared_ptr<ShopSystemParameters> parameters)
        : parameters_(std::move(parameters)) {}
    ShopSystem(const ShopSystem&) = delete;
    ShopSystem& operator=(const ShopSystem&) = delete;

    // Repeated offer ids or store products are errors naming them.
    void Initialize(std::shared_ptr<IShopOfferPaymentHandler> paymentHandler,
                    std::shared_ptr<IShopOfferContentHandler> contentHandler,
                    std::shared_ptr<IShopPersistenceProvider> persistenceProvider,
                    std::shared_ptr<IapSystem::IIAPSystem> iapSystem,
                    std::shared_ptr<Monetization::IMonetizationSystem> monetizationSystem,
                    std::shared_ptr<TimerSystem::ITimerSystem> timerSystem);

    std::shared_ptr<ShopOfferBase> GetShopOfferWithId(const std::string& id) const override;
    bool IsInitialized() const override { return isInitialized_; }
    IShopOfferProcessor& ShopOfferProcessor() override { return processor_; }
    [[nodiscard]] const ShopSystemParameters& Parameters() const { return *parameters_; }
    [[nodiscard]] const std::shared_ptr<ShopPersistence>& Persistence() const {
        return persistence_;
    }

    void OnIAPPurchased(const std::string& iapType,
                        IapSystem::ProductActivationType activationType) override;
    void OnNoAdsUnlocked() override {}
    void OnForcedAdsStateChanged(IapSystem::ForcedAdsState) override {}

private:
    void Save();

    std::shared_ptr<ShopSystemParameters> parameters_;
    std::shared_ptr<IShopPersistenceProvider> persistenceProvider_;
    std::shared_ptr<TimerSystem::ITimerSystem> timerSystem_;
    std::shared_ptr<ShopPersistence> persistence_;
    class ShopOfferProcessor processor_;
    std::map<std::string, std::size_t> byId_;
    std::map<std::string, std::size_t> byIapType_;
    bool isInitialized_ = false;
};

}  // namespace korvel::Commons::ShopSystem
