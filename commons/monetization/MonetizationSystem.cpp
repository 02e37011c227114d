// Opportunities, counters, revenue and the commercial-break loop of the monetization system.
#include "commons/monetization/MonetizationSystem.h"

#include <stdexcept>

#include "commons/monetization/AdRevenuePlugin.h"
#include "commons/monetization/Attribution/AttributionMonetizationPlugin.h"
#include "commons/utilities/Debug/KVLogger.h"
#include "commons/utilities/Timer/SupportTimerUtility.h"

namespace korvel::Commons::Monetization {

// Turns the game's requests for ads into rule checks, processor calls and analytics reports.
// Create builds the object and its plug-ins from the settings; Initialize then makes the rule
// enforcer and the processor, and until it has run each opportunity is refused. After that an
// opportunity passes the enforcer, goes to the processor and comes back through a callback that
// logs and resets the rule if the ad was shown. Callbacks that may outlive the system hold a weak
// pointer to self_ and check it before touching anything.
MonetizationPluginManager::FactoryTable MonetizationSystem::DefaultPlugins() {
    // These are factories, not instances: the plug-in manager runs one only when the settings list
    // its name.
    return {{AdRevenuePlugin::Name, [] { return std::make_shared<AdRevenuePlugin>(); }},
            {Attribution::AttributionMonetizationPlugin::Name,
             [] { return std::make_shared<Attribution::AttributionMonetizationPlugin>(); }}};
}

std::shared_ptr<MonetizationSystem> MonetizationSystem::Create(
    const std::shared_ptr<ISystemParameters>& record,
    const MonetizationPluginManager::FactoryTable& plugins) {
    // The cast yields null both for a null record and for a record of another type, so the one
    // check below covers both.
    auto parameters = std::dynamic_pointer_cast<MonetizationParameters>(record);
    if (!parameters) {
        throw std::runtime_error("[MonetizationSystem] The settings record is no " +
                                 std::string(MonetizationParameters::TypeName));
    }
    return std::make_shared<MonetizationSystem>(std::move(parameters), plugins);
}

// parameters_ must be declared before plugins_ in the class, because members are initialized in
// declaration order and the plug-in names are read from parameters_ here. An unknown name throws
// out of this constructor.
MonetizationSystem::MonetizationSystem(std::shared_ptr<MonetizationParameters> parameters,
                                       const MonetizationPluginManager::FactoryTable& plugins)
    : parameters_(std::move(parameters)), plugins_(parameters_->Plugins, plugins) {}

// The shared pointer is nulled first, so a callback that runs during the teardown sees null and
// leaves the system alone.
MonetizationSystem::~MonetizationSystem() {
    *self_ = nullptr;
    StopCommercialBreakTimer();
}

// seconds and multiplier are outputs, filled from the settings for the overlay's countdown. Called
// before Initialize, the view waits in ui_ until the processor is made.
void MonetizationSystem::AttachUI(IUiEndpoint* ui, int& seconds, float& multiplier) {
    ui_ = ui;
    plugins_.SetUi(ui);
    seconds = parameters_->AdDisplayDelayCounterSeconds;
    multiplier = parameters_->AdDisplayDelayCounterMultiplier;
    // Also reaches a processor that already exists, so the order of the two start-up waves
    // cannot leave videos without their overlay.
    if (processor_) {
        processor_->SetUi(ui);
    }
}

void MonetizationSystem::Initialize(IMonetizationAnalytics* monetizationAnalytics,
                                    Support::ISupportSystem* attributionSupport,
                                    IAdSupport* adSupport,
                                    std::shared_ptr<IGameSpecificAdRuleController> adRuleController,
                                    std::shared_ptr<MonetizationPersistence> record) {
    adSupport_ = adSupport;
    analytics_ = monetizationAnalytics;
    // Without a saved record the counts start at zero in a fresh one, so the code below can rely
    // on record_ being set.
    record_ = record ? std::move(record) : std::make_shared<MonetizationPersistence>();
    enforcer_ = std::make_unique<AdRuleEnforcer>(parameters_->ruleSettings,
                                                 std::move(adRuleController), record_);
    // The callbacks share ownership of the record instead of capturing this, so they stay valid
    // however long the processor's copies live.
    auto counters = record_;
    processor_ = std::make_unique<AdPlacementProcessor>(
        parameters_->placementSettings, adSupport_, analytics_,
        AdPlacementProcessor::Counters{[counters] { counters->MarkBannerDisplayed(); },
                                       [counters] { counters->MarkInterstitialDisplayed(); },
                                       [counters] { counters->MarkRewardedVideoDisplayed(); },
                                       [counters] { counters->MarkMrecDisplayed(); }});
    processor_->SetUi(ui_);
    for (const auto& plugin : plugins_.Plugins()) {
        // A plug-in whose service is missing stays idle; the ads go on without it.
        try {
            plugin->Initialize(attributionSupport, adSupport_, *record_,
                               [this](AttributionAdPlacementType p) { OnAdRevenuePaid(p); });
        } catch (const std::exception& error) {
            Utility::Debug::KVLogger::LogError(std::string("[MonetizationSystem] A plug-in failed to start: ") +
                               error.what());
        }
    }
    if (adSupport_) {
        connected_ = adSupport_->OnNetworkConnected().SubscribeScoped([this] {
            // The ad system and its banner are looked up at each reconnection, since either may be
            // absent when the event comes.
            if (auto* ads = adSupport_->AdSystem(); ads != nullptr && ads->Banner() != nullptr) {
                ads->Banner()->Reload();
            }
        });
        availability_ = adSupport_->OnAdAvailabilityChanged.SubscribeScoped(
            [this] { OnPlacementAvailabilityChanged.Raise(); });
        // Comes after the subscriptions so that an availability change raised by the refresh is
        // heard.
        adSupport_->RefreshSettings();
    }
    // Set before the raise below: listeners usually answer it by calling IsPlacementAvailable,
    // which returns false as long as this flag is off.
    initialized_ = true;
    // Nothing was available before; now it may be.
    OnPlacementAvailabilityChanged.Raise();
}

void MonetizationSystem::MarkAdOpportunity(AttributionAdPlacementType placement,
                                           std::function<void(bool)> onDone) {
    // The flag is tested first because enforcer_ is null until Initialize. A refusal answers false
    // at once, within this call.
    if (!initialized_ || !enforcer_->IsItOkToDisplayThis(placement)) {
        if (onDone) {
            onDone(false);
        }
        return;
    }
    std::weak_ptr<MonetizationSystem*> weak = self_;
    processor_->Process(placement, [weak, placement, onDone = std::move(onDone)](bool shown) {
        if (auto self = weak.lock(); self && *self && shown) {
            auto& system = **self;
            if (system.analytics_) {
                system.analytics_->LogAdWatched(placement, system.GetAdDisplayCount(placement));
            }
            // Only a shown ad resets the rule; a failed one leaves it as it was, so the next
            // opportunity is not held back. The reset precedes onDone, so a caller that asks again
            // from its callback already meets the reset rule.
            system.enforcer_->Reset(placement);
        }
        // Stands outside the check on the system, so the caller gets its answer even when the
        // system is gone by then.
        if (onDone) {
            onDone(shown);
        }
    });
}

void MonetizationSystem::MarkPersistentDisplayAdDisplayState(AttributionAdPlacementType placement,
                                                             bool hasSucceeded) {
    // A refusal by the rule ends the call silently, as there is no callback to tell.
    if (!initialized_ || !enforcer_->IsItOkToDisplayThis(placement)) {
        return;
    }
    processor_->MarkPersistentDisplayState(placement, hasSucceeded);
}

void MonetizationSystem::MarkPersistentAdShouldHide(AttributionAdPlacementType placement) {
    // The rule is not asked, because a banner must come down even when its rule would forbid
    // showing it.
    if (initialized_) {
        processor_->Hide(placement);
    }
}

bool MonetizationSystem::IsPlacementAvailable(AttributionAdPlacementType placement) {
    // Covers the processor's view only; a placement available here can still be refused by its
    // rule in MarkAdOpportunity.
    return initialized_ && processor_->IsPlacementAvailable(placement);
}

int MonetizationSystem::GetAdDisplayCount(AttributionAdPlacementType placement) const {
    if (!record_) {
        return 0;
    }
    // The record counts by ad kind, and one placement stands for each kind. Others give 0, so
    // SkipLevelRewarded reports 0 whatever the rewarded video total is.
    switch (placement) {
        case AttributionAdPlacementType::Banner:
            return record_->BannerDisplayCount();
        case AttributionAdPlacementType::CommercialBreak:
            return record_->InterstitialDisplayCount();
        case AttributionAdPlacementType::StageEndMrec:
            return record_->MrecDisplayCount();
        case AttributionAdPlacementType::GenericRewarded:
            return record_->RewardedVideoDisplayCount();
        default:
            return 0;
    }
}

int MonetizationSystem::GetAdRevenuePaidCount(AttributionAdPlacementType placement) const {
    return record_ && placement == AttributionAdPlacementType::Banner
               ? record_->BannerRevenuePaidCount()
               : 0;
}

void MonetizationSystem::OnAdRevenuePaid(AttributionAdPlacementType placement) {
    int count = 0;
    if (placement == AttributionAdPlacementType::Banner) {
        // Raised before it is read, so the first banner payment is reported as 1. Payments of
        // other placements are still reported, with a count of 0.
        record_->MarkBannerRevenuePaid();
        count = record_->BannerRevenuePaidCount();
    }
    if (analytics_) {
        analytics_->LogAdRevenuePaid(placement, count);
    }
}

void MonetizationSystem::StartCommercialBreakTimer() {
    // A non-empty id means a timer is pending, and starting again then must not add a second loop
    // beside it.
    if (expectedBreakId_.empty()) {
        RegisterCommercialBreak();
    }
}

void MonetizationSystem::StopCommercialBreakTimer() {
    if (expectedBreakId_.empty()) {
        return;
    }
    if (auto* driver = Utility::Timer::SupportTimerUtility::Instance()) {
        driver->CancelTimer(expectedBreakId_);
    }
    // Cleared even when there is no driver, so that a later start can register again.
    expectedBreakId_.clear();
}

void MonetizationSystem::RegisterCommercialBreak() {
    auto* driver = Utility::Timer::SupportTimerUtility::Instance();
    // The id stays empty here, so a later StartCommercialBreakTimer tries again.
    if (driver == nullptr) {
        return;
    }
    std::weak_ptr<MonetizationSystem*> weak = self_;
    // Each timer serves one tick, and the next is registered only once the opportunity is
    // answered. A refused break is retried after 1 second, while an ad answered 30 seconds after
    // its tick puts the next try at 31.
    expectedBreakId_ = driver->RegisterScaleIndependentTimer(
        CommercialBreakInterval, Utility::Timer::CountdownScope::Level,
        [weak](const std::string& id) {
            auto self = weak.lock();
            // A tick whose id is no longer the expected one belongs to a stopped or replaced timer
            // and is dropped.
            if (!self || !*self || id != (*self)->expectedBreakId_) {
                return;
            }
            (*self)->expectedBreakId_.clear();
            (*self)->MarkAdOpportunity(AttributionAdPlacementType::CommercialBreak, [weak](bool) {
                // Checked anew, because the system may have been destroyed while the ad was on
                // screen.
                if (auto s = weak.lock(); s && *s) {
                    (*s)->RegisterCommercialBreak();
                }
            });
        });
}

}  // namespace korvel::Commons::Monetization
