// The game's attribution forwarder. Purchase results, ad reports and the
// bookstore's reports pass through it on their way to the analytics: it
// sends the game's attribution events (a level won, a purchase, a completed
// section, the A/B group) and passes each report on. Without an attribution
// service it sends nothing and still passes everything on. A failing
// attribution send is logged and never keeps a report from the analytics.
#pragma once

#include <memory>
#include <string>

#include "commons/iapsystem/IIAPAnalyticsListener.h"
#include "commons/monetization/Attribution/AttributionSupportSystem.h"
#include "commons/monetization/MonetizationInterfaces.h"
#include "engine/core/Event.h"
#include "game/Infrastructure/Analytic/Interfaces/IABTestAssignmentListener.h"
#include "game/Infrastructure/Analytic/Interfaces/IBlueprintAnalyticsProvider.h"
#include "game/Infrastructure/Attribution/PlovetsAttributionEventRegistry.h"
#include "game/Infrastructure/Developer/IDeveloperSystem.h"

namespace korvel::Plovets::Infrastructure::Analytic {
class PlovetsAnalyticTracker;
}

namespace korvel::Plovets::Infrastructure::Attribution {

class PlovetsAttributionSystem final
    : public korvel::Commons::IapSystem::IIAPAnalyticsListener,
      public korvel::Commons::Monetization::IMonetizationAnalytics,
      public Analytic::Interfaces::IBlueprintAnalyticsProvider,
      public Interfaces::IABTestAssignmentListener,
      public std::enable_shared_from_this<PlovetsAttributionSystem> {
public:
    using AttributionSupportSystem = korvel::Commons::Monetization::Attribution::AttributionSupportSystem;

    static constexpr const char* LevelCompletedEvent = "LEVEL_COMPLETED";
    static constexpr const char* IapPurchasedEvent = "IAP_PURCHASED";
    static constexpr const char* SectionCompletedEvent = "SECTION_COMPLETED";
    static constexpr const char* GroupAllocatedEvent = "TESTGROUP_ALLOCATED";
    static constexpr const char* GroupChangedEvent = "TESTGROUP_CHANGED";

    // Made with Create, which also registers it with the tracker's A/B
    // listeners and subscribes it to the level results. Any argument may be
    // null; the tracker and the meta analytics are held weakly, as their
    // owners outlive this forwarder in the running game.
    static std::shared_ptr<PlovetsAttributionSystem> Create(
        std::shared_ptr<AttributionSupportSystem> attributionSupport,
        std::shared_ptr<PlovetsAttributionEventRegistry> eventRegistry,
        std::shared_ptr<Analytic::PlovetsAnalyticTracker> tracker,
        std::shared_ptr<Analytic::Interfaces::IBlueprintAnalyticsProvider> blueprintAnalytics,
        std::shared_ptr<const IDeveloperSystem> developerSystem);
    PlovetsAttributionSystem(const PlovetsAttributionSystem&) = delete;
    PlovetsAttributionSystem& operator=(const PlovetsAttributionSystem&) = delete;

    // The attribution service; null when none started.
    [[nodiscard]] AttributionSupportSystem* Service() const { return attributionSupport_.get(); }
    [[nodiscard]] bool HasService() const { return attributionSupport_ != nullptr; }

    void LogLevelCompleted(int levelNumber);
    void LogIAPPurchase(const std::string& iapType, double price);

    // IIAPAnalyticsListener
    void IAPProductPurchaseResulted(const std::string& iapType, double price,
                                    bool success) override;
    // IMonetizationAnalytics
    void LogAdStarted(korvel::Commons::Monetization::AttributionAdPlacementType placement) override;
    void LogAdWatched(korvel::Commons::Monetization::AttributionAdPlacementType placement,
                      int count) override;
    void LogAdRevenuePaid(korvel::Commons::Monetization::AttributionAdPlacementType placement,
                          int count) override;
    // IBlueprintAnalyticsProvider
    void SectionUnlocked(const std::string& sectionId) override;
    void SectionCompleted(const std::string& sectionId) override;
    void ItemPlaced(const std::string& slotId, const std::string& itemId,
                    const std::string& customizationOptionId) override;
    void ItemEdited(const std::string& slotId, const std::string& itemId,
                    const std::string& customizationOptionId) override;
    // IABTestAssignmentListener
    void ABTestGroupAssignedTo(const std::string& abTestGroupId) override;
    void ABTestGroudChangedFrom(const std::string& oldAbTestGroup,
                                const std::string& toAbTestGroup) override;

private:
    struct Token {};

public:
    PlovetsAttributionSystem(Token, std::shared_ptr<AttributionSupportSystem> attributionSupport,
                             std::shared_ptr<PlovetsAttributionEventRegistry> eventRegistry,
                             std::shared_ptr<Analytic::PlovetsAnalyticTracker> tracker,
                             std::shared_ptr<Analytic::Interfaces::IBlueprintAnalyticsProvider>
                                 blueprintAnalytics,
                             std::shared_ptr<const IDeveloperSystem> developerSystem);

private:
    void Send(const std::string& eventName,
              const korvel::Commons::Monetization::Attribution::AttributionParameters& parameters);

    std::shared_ptr<AttributionSupportSystem> attributionSupport_;
    std::shared_ptr<PlovetsAttributionEventRegistry> eventRegistry_;
    std::weak_ptr<Analytic::PlovetsAnalyticTracker> tracker_;
    std::weak_ptr<Analytic::Interfaces::IBlueprintAnalyticsProvider> blueprintAnalytics_;
    std::shared_ptr<const IDeveloperSystem> developerSystem_;
    engine::Subscription levelResulted_;
};

}  // namespace korvel::Plovets::Infrastructure::Attribution
