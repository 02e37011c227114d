// Turns an allowed placement into a shown ad: a banner or MREC at once when loaded, an
// interstitial or rewarded video after the overlay and its optional countdown. Also retries a
// banner that failed to show and hides persistent ads. Every request is answered exactly once.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commons/monetization/AdSupportSystem.h"
#include "commons/monetization/MonetizationInterfaces.h"
#include "commons/monetization/MonetizationParameters.h"

namespace korvel::Commons::Monetization {

class AdPlacementProcessor {
public:
    struct Counters {
        std::function<void()> bannerShown;
        std::function<void()> interstitialWatched;
        std::function<void()> rewardedWatched;
        std::function<void()> mrecShown;
    };

    AdPlacementProcessor(AdPlacementProcessorSettings settings, IAdSupport* adSupport,
                         IMonetizationAnalytics* analytics, Counters counters);
    ~AdPlacementProcessor();
    AdPlacementProcessor(const AdPlacementProcessor&) = delete;
    AdPlacementProcessor& operator=(const AdPlacementProcessor&) = delete;

    void SetUi(IUiEndpoint* ui) { ui_ = ui; }
    // A placement without a row answers false and logs the error; so does a missing unit.
    void Process(AttributionAdPlacementType placement, std::function<void(bool)> onDone);
    [[nodiscard]] bool IsPlacementAvailable(AttributionAdPlacementType placement) const;
    void MarkPersistentDisplayState(AttributionAdPlacementType placement, bool hasSucceeded);
    void Hide(AttributionAdPlacementType placement);
    [[nodiscard]] bool IsWaitingToRetry(AttributionAdPlacementType placement) const;

private:
    [[nodiscard]] const PlacementEntry* Find(AttributionAdPlacementType placement) const;
    [[nodiscard]] const std::string* Unit(const PlacementEntry& entry) const;
    void Show(const PlacementEntry& entry, std::function<void(bool)> onDone);
    void ShowPersistent(const PlacementEntry& entry, const std::string& unit,
                        const std::function<void(bool)>& onDone);
    void ShowVideo(const PlacementEntry& entry, const std::string& unit,
                   std::function<void(bool)> onDone);
    void ArmRetry();
    void OnRetry(const std::string& id);

    AdPlacementProcessorSettings settings_;
    IAdSupport* adSupport_;
    IMonetizationAnalytics* analytics_;
    Counters counters_;
    IUiEndpoint* ui_ = nullptr;
    std::vector<PlacementEntry> retryList_;
    std::string expectedRetryId_;
    // One video of each kind may be waiting for its overlay or its answer.
    bool interstitialPending_ = false;
    bool rewardedPending_ = false;
    std::shared_ptr<AdPlacementProcessor*> self_ = std::make_shared<AdPlacementProcessor*>(this);
};

}  // namespace korvel::Commons::Monetization
