// Plug-in "AdRevenuePlugin": hears the network's paid impressions from the mediation endpoint
// and reports each to the monetization system by the placement kind it stands for.
#pragma once

#include <functional>
#include <memory>

#include "commons/monetization/AdSupportSystem.h"
#include "commons/monetization/MonetizationInterfaces.h"

namespace korvel::Commons::Monetization {

// Translates paid impressions into placement kinds by ad format alone: the unit id and the
// impression details are ignored, so every rewarded impression counts as GenericRewarded whichever
// placement asked for it. Initialize stores the callback and registers this object with the
// endpoint, after which the four listener methods pass their fixed kind through Paid.
class AdRevenuePlugin final : public IMonetizationPlugin,
                              public Ads::MaxAdServingEndpoint::IAdRevenueListener,
                              public std::enable_shared_from_this<AdRevenuePlugin> {
public:
    static constexpr const char* Name = "AdRevenuePlugin";

    void Initialize(Support::ISupportSystem*, IAdSupport* adSupport, MonetizationPersistence&,
                    std::function<void(AttributionAdPlacementType)> onAdRevenuePaid) override {
        // Stored before registering, so an impression heard right after registration already finds
        // its receiver.
        onPaid_ = std::move(onAdRevenuePaid);
        auto* endpoint =
            adSupport == nullptr
                ? nullptr
                : dynamic_cast<Ads::MaxAdServingEndpoint*>(adSupport->CurrentProvider());
        // Null when there is no ad support or the provider is of another type; the plugin then
        // registers nowhere and reports nothing.
        if (endpoint != nullptr) {
            // shared_from_this needs the plugin to be owned by a shared_ptr already; otherwise it
            // throws std::bad_weak_ptr.
            endpoint->AddAdRevenueListener(shared_from_this());
        }
    }
    void OnBannerAdRevenuePaid(const std::string&, const engine::AdImpression&) override {
        Paid(AttributionAdPlacementType::Banner);
    }
    void OnInterstitialAdRevenuePaid(const std::string&, const engine::AdImpression&) override {
        Paid(AttributionAdPlacementType::CommercialBreak);
    }
    void OnRewardedAdRevenuePaid(const std::string&, const engine::AdImpression&) override {
        Paid(AttributionAdPlacementType::GenericRewarded);
    }
    void OnMrecAdRevenuePaid(const std::string&, const engine::AdImpression&) override {
        Paid(AttributionAdPlacementType::StageEndMrec);
    }

private:
    void Paid(AttributionAdPlacementType placement) {
        if (onPaid_) {
            onPaid_(placement);
        }
    }
    std::function<void(AttributionAdPlacementType)> onPaid_;
};

}  // namespace korvel::Commons::Monetization
