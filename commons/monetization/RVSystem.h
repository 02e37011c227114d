// The game's one door to rewarded videos. Every video is asked for by its purpose and answered
// once, rewarded or not; a player holding a skip token ("rvskip") is rewarded without a video
// and one token is spent instead. It also decides when the level screen shows its gold offer
// (again a cooldown after its last use) and its skip-level offer (once per level after some
// seconds of play, a limited number of times per UTC day), and keeps the day's count and the
// last gold-offer time in the save store.
#pragma once

#include <functional>
#include <memory>

#include "commons/Persistence/Persistence.h"
#include "commons/SystemParameters/ISystemParameters.h"
#include "commons/localnotifications/INotificationSystem.h"
#include "commons/monetization/IOfferScreenView.h"
#include "commons/monetization/IRVSkipFeedbackController.h"
#include "commons/monetization/IRVSystem.h"
#include "commons/monetization/IRVSystemAnalytics.h"
#include "commons/monetization/MonetizationInterfaces.h"
#include "commons/monetization/RVSystemParameters.h"
#include "commons/monetization/RVSystemPersistence.h"
#include "commons/multiplecurrencysystem/IMultipleCurrencySystem.h"
#include "commons/support/IRealTimeProvider.h"

namespace korvel::Commons::Monetization {

class RVSystem final : public IRVSystem {
public:
    // What the game's ad rules answer for the two offers, and the shared interstitial cooldown
    // a rewarded video restarts. An absent rule never allows its offer.
    struct Rules {
        std::function<bool()> skipLevelAllows;
        std::function<bool()> goldOfferAllows;
        std::function<void()> resetSharedCooldown;
    };

    // Any record other than a RVSystemParameters leaves every value at 0.
    static std::shared_ptr<RVSystem> Create(
        const std::shared_ptr<korvel::Commons::ISystemParameters>& record,
        std::shared_ptr<IMonetizationSystem> monetizationSystem,
        std::shared_ptr<LocalNotifications::INotificationSystem> notificationSystem,
        std::shared_ptr<MultipleCurrencySystem::IMultipleCurrencySystem> currencySystem);
    RVSystem() = default;
    ~RVSystem() override;
    RVSystem(const RVSystem&) = delete;
    RVSystem& operator=(const RVSystem&) = delete;

    void IntroduceAnalytics(std::shared_ptr<IRVSystemAnalytics> analytics) {
        analytics_ = std::move(analytics);
    }
    void SetRules(Rules rules) { rules_ = std::move(rules); }
    // Raised after a skip-level video or token: the level is to end as won.
    void SetSkipLevelWatched(std::function<void()> onSkipLevelWatched) {
        onSkipLevelWatched_ = std::move(onSkipLevelWatched);
    }
    // Loads the day record from the store (a new UTC day starts the count again) and puts it
    // back; a record that cannot be used is set aside and a fresh one is taken.
    void SetRealTimeProvider(std::shared_ptr<const Support::IRealTimeProvider> realTimeProvider,
                             Persistence& store);
    // Installed by the UI at start-up; both are borrowed and may be reset to null.
    void SetOfferScreenView(IOfferScreenView* view) { offerScreenView_ = view; }
    void SetSkipFeedbackController(IRVSkipFeedbackController* feedback) {
        skipFeedback_ = feedback;
    }

    // The level's life cycle, as the game's level events tell it.
    void LevelStarted();
    void LevelResulted() { hasOngoingLevel_ = false; }

    // Throws ArgumentOutOfRangeException naming "rvType" for a value outside RVType.
    void WatchRewardedVideo(RVType rvType, std::function<void(bool)> onDone) override;
    [[nodiscard]] bool HasRVSkip() const;
    void Update(float deltaTime);

    // The skip-level rule's test of today's count.
    [[nodiscard]] bool SkipLevelUsesLeft() const {
        return parameters_->skipLevelRV.usageCounter < parameters_->skipLevelRV.maxUsesPerDay;
    }
    [[nodiscard]] const RVSystemParameters& Parameters() const { return *parameters_; }
    [[nodiscard]] const std::shared_ptr<RVSystemPersistence>& Record() const { return record_; }
    [[nodiscard]] bool IsGoldOfferShown() const { return goldOfferButtonShown_; }
    [[nodiscard]] bool IsSkipLevelShown() const { return skipLevelShown_; }

private:
    using Answer = std::function<void(bool)>;
    static Answer Once(std::function<void(bool)> onDone);
    void PutRecordBack();
    void SpendToken();
    // The opening the two in-level offers share: a token pays at once, no ad layer answers no,
    // and a watched video reaches `rewarded` only while the system is still there.
    void WatchOffer(AttributionAdPlacementType placement, const Answer& answer,
                    const std::function<void(RVSystem&, bool byToken)>& rewarded);
    void WatchGoldOffer(const Answer& answer);
    void WatchSkipLevel(const Answer& answer);
    void WatchGeneric(RVType rvType, const Answer& answer);
    [[nodiscard]] engine::DateTime UtcNow() const;

    std::shared_ptr<RVSystemParameters> parameters_ = std::make_shared<RVSystemParameters>();
    std::shared_ptr<IMonetizationSystem> monetization_;
    std::shared_ptr<LocalNotifications::INotificationSystem> notifications_;
    std::shared_ptr<MultipleCurrencySystem::IMultipleCurrencySystem> wallet_;
    std::shared_ptr<IRVSystemAnalytics> analytics_;
    std::shared_ptr<const Support::IRealTimeProvider> clock_;
    Persistence* store_ = nullptr;
    std::shared_ptr<RVSystemPersistence> record_;
    Rules rules_;
    std::function<void()> onSkipLevelWatched_;
    IOfferScreenView* offerScreenView_ = nullptr;
    IRVSkipFeedbackController* skipFeedback_ = nullptr;
    bool hasOngoingLevel_ = false;
    float timeElapsedSinceLevelStart_ = 0.0f;
    bool skipLevelShown_ = false;
    bool goldOfferButtonShown_ = false;
    // Lets answers that come after the system is gone end quietly.
    std::shared_ptr<RVSystem*> self_ = std::make_shared<RVSystem*>(this);
};

}  // namespace korvel::Commons::Monetization
