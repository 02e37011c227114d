// Plug-in "AttributionMonetizationPlugin": forwards every paid ad impression
// the mediation endpoint reports to the attribution service, then to the
// monetization system by the placement kind it stands for.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "commons/monetization/Ads/MaxAdServingEndpoint.h"
#include "commons/monetization/Attribution/AttributionSupportSystem.h"
#include "commons/monetization/MonetizationInterfaces.h"

namespace korvel::Commons::Monetization::Attribution {

class AttributionMonetizationPlugin final
    : public IMonetizationPlugin,
      public Ads::MaxAdServingEndpoint::IAdRevenueListener,
      public std::enable_shared_from_this<AttributionMonetizationPlugin> {
public:
    static constexpr const char* Name = "AttributionMonetizationPlugin";
    static constexpr const char* AdRevenueSource = "applovin_max_sdk";
    static constexpr const char* SessionEvent = "Session_Recurrent_Test";

    // Throws ArgumentNullException when the attribution wrapper or the
    // mediation endpoint is missing; otherwise listens to the endpoint's
    // revenue and sends the session event.
    void Initialize(Support::ISupportSystem* attributionSupportSystem, IAdSupport* adSupport,
                    MonetizationPersistence& record,
                    std::function<void(AttributionAdPlacementType)> onAdRevenuePaid) override;

    void OnBannerAdRevenuePaid(const std::string& adUnitId,
                               const engine::AdImpression& info) override;
    void OnInterstitialAdRevenuePaid(const std::string& adUnitId,
                                     const engine::AdImpression& info) override;
    void OnRewardedAdRevenuePaid(const std::string& adUnitId,
                                 const engine::AdImpression& info) override;
    void OnMrecAdRevenuePaid(const std::string& adUnitId, const engine::AdImpression& info) override;

private:
    void Paid(const std::string& adUnitId, const engine::AdImpression& info,
              AttributionAdPlacementType placement);

    AttributionSupportSystem* attributionSupport_ = nullptr;
    Ads::MaxAdServingEndpoint* adSupport_ = nullptr;
    std::function<void(AttributionAdPlacementType)> onAdRevenuePaid_;
};

}  // namespace korvel::Commons::Monetization::Attribution
