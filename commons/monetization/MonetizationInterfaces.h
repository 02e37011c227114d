// The monetization system as callers see it, and what it calls: the ad overlay view, the
// analytics sink of ad events and the plug-ins.
#pragma once

#include <functional>
#include <memory>

#include "commons/monetization/AttributionAdPlacementType.h"
#include "commons/monetization/MonetizationPersistence.h"
#include "engine/core/Event.h"

namespace korvel::Commons::Support {
class ISupportSystem;
}

namespace korvel::Commons::Monetization {

class IAdSupport;

class IMonetizationSystem {
public:
    virtual ~IMonetizationSystem() = default;
    // Raised when a placement's IsPlacementAvailable may answer differently than before.
    engine::Event<> OnPlacementAvailabilityChanged;
    // onDone (may be empty) hears exactly once whether the ad was shown or watched.
    virtual void MarkAdOpportunity(AttributionAdPlacementType placement,
                                   std::function<void(bool)> onDone) = 0;
    virtual void MarkPersistentDisplayAdDisplayState(AttributionAdPlacementType placement,
                                                     bool hasSucceeded) = 0;
    virtual void MarkPersistentAdShouldHide(AttributionAdPlacementType placement) = 0;
    [[nodiscard]] virtual bool IsPlacementAvailable(AttributionAdPlacementType placement) = 0;
    virtual void StartCommercialBreakTimer() = 0;
    virtual void StopCommercialBreakTimer() = 0;
};

// The ad overlay shown before a video ad.
class IUiEndpoint {
public:
    virtual ~IUiEndpoint() = default;
    // Calls onDone exactly once: with true when the countdown ends (at once without one), with
    // false when the countdown is cancelled (replaced by another, hidden, or never heard).
    virtual void ShowOverlay(std::function<void(bool shown)> onDone, bool willDoTheCountdown) = 0;
    virtual void HideOverlay() = 0;
};

class IMonetizationAnalytics {
public:
    virtual ~IMonetizationAnalytics() = default;
    virtual void LogAdStarted(AttributionAdPlacementType placement) = 0;
    virtual void LogAdWatched(AttributionAdPlacementType placement, int count) = 0;
    virtual void LogAdRevenuePaid(AttributionAdPlacementType placement, int count) = 0;
};

class IMonetizationPlugin {
public:
    virtual ~IMonetizationPlugin() = default;
    virtual void Initialize(Support::ISupportSystem* attributionSupport, IAdSupport* adSupport,
                            MonetizationPersistence& record,
                            std::function<void(AttributionAdPlacementType)> onAdRevenuePaid) = 0;
};

}  // namespace korvel::Commons::Monetization
