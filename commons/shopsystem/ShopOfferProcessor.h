// Runs one shop purchase at a time: asks the payment handler to take the offer's price and, when
// it was paid, grants the contents and counts the purchase. Store deliveries that happen outside
// this path (paid before a quit, restored) are granted through ForceReceiveOfferContents.
#pragma once

#include <memory>

#include "commons/iapsystem/IIAPSystem.h"
#include "commons/monetization/MonetizationInterfaces.h"
#include "commons/shopsystem/IShopOfferContentHandler.h"
#include "commons/shopsystem/IShopOfferPaymentHandler.h"
#include "commons/shopsystem/IShopOfferProcessor.h"

namespace korvel::Commons::ShopSystem {

class ShopOfferProcessor final : public IShopOfferProcessor {
public:
    static constexpr const char* AlreadyProcessing = "Error: Already Processing Another Payment";
    static constexpr const char* CannotBePurchased = "Error: Offer Can Not Be Purchased";

    ShopOfferProcessor() = default;
    ~ShopOfferProcessor() override;
    ShopOfferProcessor(const ShopOfferProcessor&) = delete;
    ShopOfferProcessor& operator=(const ShopOfferProcessor&) = delete;

    void Initialize(std::shared_ptr<IShopOfferPaymentHandler> paymentHandler,
                    std::shared_ptr<IShopOfferContentHandler> contentHandler,
                    std::shared_ptr<IapSystem::IIAPSystem> iapSystem,
                    std::shared_ptr<Monetization::IMonetizationSystem> monetizationSystem);

    void ProcessOffer(const std::shared_ptr<ShopOfferBase>& offer,
                      ProcessingCompleteCallback processingCompleteCallback) override;
    bool IsAdPlacementAvailable(Monetization::AttributionAdPlacementType placement) const override;
    void ForceReceiveOfferContents(const std::shared_ptr<ShopOfferBase>& offer,
                                   IapSystem::ProductActivationType activationType) override;
    std::pair<double, std::string> GetIAPPriceAndISOCode(const std::string& iapType) const override;
    std::string GetIAPPriceWithCurrencySymbol(const std::string& iapType) const override;
    bool IsInitialized() const override { return isInitialized_; }
    bool IsProcessing() const override { return isProcessing_; }

private:
    void Grant(const ShopOfferBase& offer);
    // Whether the offer gives something: a positive amount, or a bundle of such offers.
    [[nodiscard]] static bool HasContents(const ShopOfferBase& offer);

    std::shared_ptr<IShopOfferPaymentHandler> paymentHandler_;
    std::shared_ptr<IShopOfferContentHandler> contentHandler_;
    std::shared_ptr<IapSystem::IIAPSystem> iapSystem_;
    std::shared_ptr<Monetization::IMonetizationSystem> monetizationSystem_;
    engine::EventToken storeReady_ = 0;
    engine::Subscription adAvailability_;
    bool isInitialized_ = false;
    bool isProcessing_ = false;
    // Answers that arrive after the processor is gone are dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvel::Commons::ShopSystem
