// Runs the shop's purchases, one at a time.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "commons/iapsystem/IAPTypes.h"
#include "commons/monetization/AttributionAdPlacementType.h"
#include "commons/shopsystem/ShopOfferBase.h"
#include "engine/core/Event.h"

namespace korvel::Commons::ShopSystem {

// Abstract entry point for buying offers: the caller hands over a shared offer and learns the
// result, a success flag and a message, through a callback. The state queries show whether the
// processor is ready or busy before a purchase is requested, and the events spare callers from
// polling for changes.
class IShopOfferProcessor {
public:
    using ProcessingCompleteCallback = std::function<void(bool success, const std::string& message)>;
    virtual ~IShopOfferProcessor() = default;

    engine::Event<> OnProcessorInitialized;
    // Raised when IsAdPlacementAvailable may answer differently than before.
    engine::Event<> OnAdAvailabilityChanged;

    virtual void ProcessOffer(const std::shared_ptr<ShopOfferBase>& offer,
                              ProcessingCompleteCallback processingCompleteCallback) = 0;
    [[nodiscard]] virtual bool IsAdPlacementAvailable(
        Monetization::AttributionAdPlacementType placement) const = 0;
    // There is no completion callback here, so the caller gets no result back from this call.
    virtual void ForceReceiveOfferContents(const std::shared_ptr<ShopOfferBase>& offer,
                                           IapSystem::ProductActivationType activationType) = 0;
    // The amount comes first and the currency code second, as in 4.99 and "EUR".
    [[nodiscard]] virtual std::pair<double, std::string> GetIAPPriceAndISOCode(
        const std::string& iapType) const = 0;
    [[nodiscard]] virtual std::string GetIAPPriceWithCurrencySymbol(
        const std::string& iapType) const = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    [[nodiscard]] virtual bool IsProcessing() const = 0;
};

}  // namespace korvel::Commons::ShopSystem
