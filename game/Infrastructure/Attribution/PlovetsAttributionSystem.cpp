// The game's attribution events and the reports passed on.
#include "game/Infrastructure/Attribution/PlovetsAttributionSystem.h"

#include <sstream>

#include "engine/core/Debug.h"
#include "game/CoreGameplay/GameplayEvents.h"
#include "game/Infrastructure/Analytic/PlovetsAnalyticTracker.h"

namespace korvel::Plovets::Infrastructure::Attribution {

using korvel::Commons::Monetization::AttributionAdPlacementType;
using GamePlacement = Analytic::AttributionAdPlacementType;

namespace {

// The two placement lists carry the same numbers.
GamePlacement ToGame(AttributionAdPlacementType placement) {
    // Converts by number through int, so the compiler can't notice when the lists drift apart. A
    // placement inserted in only one of them would shift the later ones and file their ads under
    // another placement.
    return static_cast<GamePlacement>(static_cast<int>(placement));
}

std::string PriceText(double price) {
    std::ostringstream text;
    text << price;
    return text.str();
}

}  // namespace

// Does the wiring that needs a finished shared_ptr, which a constructor can't yet hand out: the
// listener registration and the level subscription both take a pointer to the system.
std::shared_ptr<PlovetsAttributionSystem> PlovetsAttributionSystem::Create(
    std::shared_ptr<AttributionSupportSystem> attributionSupport,
    std::shared_ptr<PlovetsAttributionEventRegistry> eventRegistry,
    std::shared_ptr<Analytic::PlovetsAnalyticTracker> tracker,
    std::shared_ptr<Analytic::Interfaces::IBlueprintAnalyticsProvider> blueprintAnalytics,
    std::shared_ptr<const IDeveloperSystem> developerSystem) {
    // Token is private, so outside code can't name it and is steered to Create, while make_shared
    // can still reach the public constructor. The tracker is copied rather than moved because it
    // is used again just below.
    auto system = std::make_shared<PlovetsAttributionSystem>(
        Token{}, std::move(attributionSupport), std::move(eventRegistry), tracker,
        std::move(blueprintAnalytics), std::move(developerSystem));
    if (tracker) {
        // The system holds the tracker only weakly, so this registration can't make the two keep
        // each other alive.
        tracker->RegisterABTestAssignmentListener(system);
    }
    // The handler captures a weak pointer because the system itself owns the subscription; a
    // strong capture would let the stored handler keep its own owner alive.
    std::weak_ptr<PlovetsAttributionSystem> weak = system;
    system->levelResulted_ = CoreGameplay::GameplayEvents::OnLevelResulted.SubscribeScoped(
        [weak](const CoreGameplay::LevelParameters& level,
               const CoreGameplay::LevelResultParameters& result) {
            // Lost levels are ignored. The index counts from zero and the reported number from
            // one, so levelIndex 9 is sent as level_number "10".
            if (auto self = weak.lock(); self && result.success) {
                self->LogLevelCompleted(level.levelIndex + 1);
            }
        });
    return system;
}

PlovetsAttributionSystem::PlovetsAttributionSystem(
    Token, std::shared_ptr<AttributionSupportSystem> attributionSupport,
    std::shared_ptr<PlovetsAttributionEventRegistry> eventRegistry,
    std::shared_ptr<Analytic::PlovetsAnalyticTracker> tracker,
    std::shared_ptr<Analytic::Interfaces::IBlueprintAnalyticsProvider> blueprintAnalytics,
    std::shared_ptr<const IDeveloperSystem> developerSystem)
    : attributionSupport_(std::move(attributionSupport)),
      eventRegistry_(std::move(eventRegistry)),
      tracker_(tracker),
      blueprintAnalytics_(blueprintAnalytics),
      developerSystem_(std::move(developerSystem)) {
    // The service looks tokens up in the game's registry unless its own
    // settings list the events.
    if (attributionSupport_ && eventRegistry_) {
        // The registry is shared, not moved away, because LogIAPPurchase still consults it.
        attributionSupport_->UseEventRegistry(eventRegistry_);
    }
}

// The one way to the attribution service. Its callers go on to forward the same report to the
// analytics, so a std::exception thrown by the service stops here instead of cutting that second
// step off.
void PlovetsAttributionSystem::Send(
    const std::string& eventName,
    const korvel::Commons::Monetization::Attribution::AttributionParameters& parameters) {
    if (!attributionSupport_) {
        return;
    }
    try {
        attributionSupport_->SendEvent(eventName, parameters);
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string(error.what()) + "; " + eventName + " is not sent");
    }
}

void PlovetsAttributionSystem::LogLevelCompleted(int levelNumber) {
    Send(LevelCompletedEvent, {{"level_number", std::to_string(levelNumber)}});
}

// The registry only decides whether the type is reported; the event sent is the common
// IAP_PURCHASED with the type in iap_id. An unlisted type, or a null registry, sends nothing. The
// price goes out unconverted under the fixed currency "USD", so callers have to pass dollars.
void PlovetsAttributionSystem::LogIAPPurchase(const std::string& iapType, double price) {
    if (eventRegistry_ && eventRegistry_->GetIapEvent(iapType)) {
        Send(IapPurchasedEvent,
             {{"iap_id", iapType}, {"currency", "USD"}, {"revenue", PriceText(price)}});
    }
}

void PlovetsAttributionSystem::IAPProductPurchaseResulted(const std::string& iapType,
                                                          double price, bool success) {
    // A developer's test purchases are not the players' money.
    if (developerSystem_ && developerSystem_->IsTestDevice()) {
        // Leaves before both steps, so a test device's purchase reaches neither attribution nor
        // the tracker. Without a developer system every device counts as a player's.
        return;
    }
    if (success) {
        LogIAPPurchase(iapType, price);
    }
    // Unlike attribution, the tracker also receives failed purchases, which is why this stands
    // outside the success check.
    if (auto tracker = tracker_.lock()) {
        tracker->IAPProductPurchaseResulted(iapType, price, success);
    }
}

// Ad reports have no attribution event and are only passed on with their placement converted. Once
// the tracker is gone, lock gives null and the report is dropped.
void PlovetsAttributionSystem::LogAdStarted(AttributionAdPlacementType placement) {
    if (auto tracker = tracker_.lock()) {
        tracker->LogAdStarted(ToGame(placement));
    }
}

void PlovetsAttributionSystem::LogAdWatched(AttributionAdPlacementType placement, int count) {
    if (auto tracker = tracker_.lock()) {
        tracker->LogAdWatched(ToGame(placement), count);
    }
}

void PlovetsAttributionSystem::LogAdRevenuePaid(AttributionAdPlacementType placement, int count) {
    if (auto tracker = tracker_.lock()) {
        tracker->LogAdRevenuePaid(ToGame(placement), count);
    }
}

// Unlocking sends no attribution event; only completion does.
void PlovetsAttributionSystem::SectionUnlocked(const std::string& sectionId) {
    if (auto meta = blueprintAnalytics_.lock()) {
        meta->SectionUnlocked(sectionId);
    }
}

// Reports to two places: the attribution event first, then the meta analytics, which is reached
// even when there is no service or the send throws.
void PlovetsAttributionSystem::SectionCompleted(const std::string& sectionId) {
    Send(SectionCompletedEvent, {{"section_id", sectionId}});
    if (auto meta = blueprintAnalytics_.lock()) {
        meta->SectionCompleted(sectionId);
    }
}

void PlovetsAttributionSystem::ItemPlaced(const std::string& slotId, const std::string& itemId,
                                          const std::string& customizationOptionId) {
    if (auto meta = blueprintAnalytics_.lock()) {
        meta->ItemPlaced(slotId, itemId, customizationOptionId);
    }
}

void PlovetsAttributionSystem::ItemEdited(const std::string& slotId, const std::string& itemId,
                                          const std::string& customizationOptionId) {
    if (auto meta = blueprintAnalytics_.lock()) {
        meta->ItemEdited(slotId, itemId, customizationOptionId);
    }
}

void PlovetsAttributionSystem::ABTestGroupAssignedTo(const std::string& abTestGroupId) {
    Send(GroupAllocatedEvent, {{"group_name", abTestGroupId}});
}

// The spelling has to match the listener interface, since override makes a one-sided rename fail
// to compile.
void PlovetsAttributionSystem::ABTestGroudChangedFrom(const std::string& oldAbTestGroup,
                                                      const std::string& toAbTestGroup) {
    Send(GroupChangedEvent,
         {{"old_group_name", oldAbTestGroup}, {"new_group_name", toAbTestGroup}});
}

}  // namespace korvel::Plovets::Infrastructure::Attribution
