// Ad revenue on its way to the attribution service.
#include "commons/monetization/Attribution/AttributionMonetizationPlugin.h"

#include "commons/Exceptions/ArgumentException.h"
#include "commons/monetization/AdSupportSystem.h"

namespace korvel::Commons::Monetization::Attribution {

// Listens for paid impressions and passes each one on twice, first to the attribution service and
// then to the onAdRevenuePaid callback. Initialize resolves both partners and must succeed before
// revenue arrives, since Paid uses the attribution wrapper without a check. The four format
// callbacks differ only in the placement kind they hand to Paid. Both partners are held as plain
// pointers, not owned, and have to outlive their use here.
void AttributionMonetizationPlugin::Initialize(
    Support::ISupportSystem* attributionSupportSystem, IAdSupport* adSupport,
    MonetizationPersistence&, std::function<void(AttributionAdPlacementType)> onAdRevenuePaid) {
    attributionSupport_ = dynamic_cast<AttributionSupportSystem*>(attributionSupportSystem);
    // The provider is read once, here. A null adSupport, a missing provider and one of another
    // type all end as null and meet the same check below.
    adSupport_ = adSupport == nullptr
                     ? nullptr
                     : dynamic_cast<Ads::MaxAdServingEndpoint*>(adSupport->CurrentProvider());
    onAdRevenuePaid_ = std::move(onAdRevenuePaid);
    if (attributionSupport_ == nullptr) {
        throw ArgumentNullException("[AttributionPlugin] Failed to intialize attribution support. ",
                                    "attributionSupport");
    }
    if (adSupport_ == nullptr) {
        throw ArgumentNullException("[AttributionPlugin] Failed to intialize Max support. ",
                                    "adSupport");
    }
    // shared_from_this needs the plug-in to be owned by a shared_ptr already; otherwise it throws
    // std::bad_weak_ptr. Registration follows both checks, so a failed Initialize leaves no
    // listener behind.
    adSupport_->AddAdRevenueListener(shared_from_this());
    attributionSupport_->SendEvent(SessionEvent);
}

void AttributionMonetizationPlugin::OnBannerAdRevenuePaid(const std::string& adUnitId,
                                                          const engine::AdImpression& info) {
    Paid(adUnitId, info, AttributionAdPlacementType::Banner);
}

// Interstitial revenue is passed on under the CommercialBreak kind.
void AttributionMonetizationPlugin::OnInterstitialAdRevenuePaid(const std::string& adUnitId,
                                                                const engine::AdImpression& info) {
    Paid(adUnitId, info, AttributionAdPlacementType::CommercialBreak);
}

void AttributionMonetizationPlugin::OnRewardedAdRevenuePaid(const std::string& adUnitId,
                                                            const engine::AdImpression& info) {
    Paid(adUnitId, info, AttributionAdPlacementType::GenericRewarded);
}

void AttributionMonetizationPlugin::OnMrecAdRevenuePaid(const std::string& adUnitId,
                                                        const engine::AdImpression& info) {
    Paid(adUnitId, info, AttributionAdPlacementType::StageEndMrec);
}

void AttributionMonetizationPlugin::Paid(const std::string& adUnitId,
                                         const engine::AdImpression& info,
                                         AttributionAdPlacementType placement) {
    // The unit the endpoint passes wins; only when it is empty does the impression's own unit
    // stand in, so an empty adUnitId with info.adUnitId "b7" reports "b7". The amount goes out
    // unconverted, labelled USD.
    attributionSupport_->TrackAdRevenue({AdRevenueSource, info.revenue, "USD", info.networkName,
                                         adUnitId.empty() ? info.adUnitId : adUnitId,
                                         info.placement});
    if (onAdRevenuePaid_) {
        onAdRevenuePaid_(placement);
    }
}

}  // namespace korvel::Commons::Monetization::Attribution
