// The game's analytics hub. Every event of the game passes through it on
// its way to the fan-out: it turns the game's reports into named events,
// owns the core, meta and UI sub-trackers whose events it relays, reports
// the player's A/B group and the installing store, and holds back the
// events that arrive before it is connected.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commons/Persistence/Persistence.h"
#include "commons/SystemParameters/ISystemParameters.h"
#include "commons/activitytrackersystem/IActivityTrackerAnalytics.h"
#include "commons/activitytrackersystem/IActivityTrackerSystem.h"
#include "commons/analytics/Analytics.h"
#include "commons/analytics/IAnalyticsTracker.h"
#include "commons/ftue/IFtueAnalytics.h"
#include "commons/monetization/RVType.h"
#include "commons/multiplecurrencysystem/IMultipleCurrencySystem.h"
#include "commons/support/SupportSystem.h"
#include "game/CoreGameplay/Systems/Boosters/IBoosterSystemAnalytics.h"
#include "game/CoreGameplay/Systems/LevelManagers/ILevelIndexProvider.h"
#include "game/CoreGameplay/Systems/LivesSystem/ILivesSystemAnalytics.h"
#include "game/Infrastructure/Analytic/AttributionAdPlacementType.h"
#include "game/Infrastructure/Analytic/CoreAnalytics.h"
#include "game/Infrastructure/Analytic/Interfaces/IABTestAssignmentListener.h"
#include "game/Infrastructure/Analytic/Interfaces/IPlovetsAnalyticsSystem.h"
#include "game/Infrastructure/Analytic/MetaAnalytics.h"
#include "game/Infrastructure/Analytic/PVAnalyticsPersistence.h"
#include "game/Infrastructure/Analytic/PlovetsAnalyticSystemParameters.h"
#include "game/Infrastructure/Analytic/UIAnalytics.h"
#include "game/Infrastructure/Settings/ISettingsHolder.h"

namespace korvel::Plovets::UI {
// Declares a tracker that lives in two phases, split by Initialize. Create makes it with settings
// and a store only; in that phase the sub-tracker getters return null and the level and stage
// numbers are 0. Initialize then supplies the fan-out, the game's services and the saved state.
// SubscribeSupportInitialization may deliver the A/B group in either phase, since the group report
// waits for both. The ad methods also depend on UpdateRVType, whose last value names the rewarded
// video in their events.
class ViewInitializerBase;
}

namespace korvel::Plovets::Infrastructure::GameplayRecording {
class IGameplayRecorder;
}

namespace korvel::Plovets::Infrastructure::Analytic {

// The tracker is both a sink and a source: the sub-trackers are given this object as their
// IAnalyticsTracker, so their events come back through LogEvent before going on. That hand-over
// uses shared_from_this, so an instance on the stack or in a unique_ptr cannot be initialized.
class PlovetsAnalyticTracker final
    : public std::enable_shared_from_this<PlovetsAnalyticTracker>,
      public korvel::Commons::Analytics::IAnalyticsTracker,
      public Interfaces::IPlovetsAnalyticsSystem,
      public CoreGameplay::Systems::Boosters::IBoosterSystemAnalytics,
      public CoreGameplay::Systems::LivesSystem::ILivesSystemAnalytics,
      public korvel::Commons::Ftue::IFtueAnalytics,
      public korvel::Commons::ActivityTrackerSystem::IActivityTrackerAnalytics {
public:
    // Stored in the saved state while no group has been recorded there.
    static constexpr const char* NOT_ASSIGNED_AB_GROUP_NAME = "#NOT_ASSIGNED#";
    // Reported as the group when the remote config answers with an empty name.
    static constexpr const char* AB_GROUP_NAME_NOT_UPDATED = "#NOT_UPDATED#";
    // The key the saved state is read and written under. With another value the earlier state
    // would not be found, and the allocation and installer events would be sent again.
    static constexpr int PersistenceKey = 21;

    // Any record other than a PlovetsAnalyticSystemParameters leaves the
    // defaults. The store keeps the tracker's saved state.
    static std::shared_ptr<PlovetsAnalyticTracker> Create(
        const std::shared_ptr<korvel::Commons::ISystemParameters>& record,
        korvel::Commons::Persistence& store);
    // Stores its arguments and does no more; shared_from_this is not usable yet during
    // construction, so the sub-trackers are left to Initialize.
    PlovetsAnalyticTracker(std::shared_ptr<PlovetsAnalyticSystemParameters> parameters,
                           korvel::Commons::Persistence& store);
    ~PlovetsAnalyticTracker() override;
    // Copying is ruled out because the support callback holds a raw pointer to this very object.
    PlovetsAnalyticTracker(const PlovetsAnalyticTracker&) = delete;
    PlovetsAnalyticTracker& operator=(const PlovetsAnalyticTracker&) = delete;

    // The A/B group is read when every essential service is ready, after
    // the handlers subscribed before this one.
    void SubscribeSupportInitialization(korvel::Commons::Support::SupportSystem& support);
    // Throws std::runtime_error when the remote config system or its provider is missing.
    void OnSupportInitializationCompleted(korvel::Commons::Support::SupportSystem& support);

    // Connects the fan-out and builds the sub-trackers; sends the held events.
    void Initialize(
        std::shared_ptr<korvel::Commons::Analytics::IAnalyticsTracker> analytics,
        std::shared_ptr<CoreGameplay::Systems::LevelManagers::ILevelIndexProvider>
            levelIndexProvider,
        std::shared_ptr<const ISettingsHolder> settingsHolder,
        std::shared_ptr<korvel::Commons::ActivityTrackerSystem::IActivityTrackerSystem>
            activityTracker,
        std::shared_ptr<GameplayRecording::IGameplayRecorder> gameplayRecorder,
        std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem>
            currencySystem,
        UI::ViewInitializerBase* viewInitializer,
        engine::Event<Gameflow::GameFlowState>* gameFlowStateChanged = nullptr);
    // Turns true at the start of Initialize, before the sub-trackers and the saved state exist.
    bool IsConnected() const { return analyticsTracker_ != nullptr; }

    // This getter and the two after it return a null pointer until Initialize has built the
    // sub-trackers.
    const std::shared_ptr<CoreAnalytics>& GetCoreAnalytics() const { return coreAnalytics_; }
    const std::shared_ptr<MetaAnalytics>& GetMetaAnalytics() const { return metaAnalytics_; }
    const std::shared_ptr<UIAnalytics>& GetUIAnalytics() const { return uiAnalytics_; }

    // IAnalyticsTracker: passed on once connected, held before.
    void LogEvent(const std::string& eventID, std::uint16_t eventClass) override;
    void LogEvent(const std::string& eventID, std::uint16_t eventClass,
                  const std::vector<korvel::Commons::Analytics::AnalyticsParameter>& parameters)
        override;

    int LevelNumber() const override;
    // False until core analytics exists, so a purchase made without it is reported as made outside
    // a level.
    bool InLevel() const { return coreAnalytics_ && coreAnalytics_->InLevel(); }

    // IBoosterSystemAnalytics
    void BoosterUsed(CoreGameplay::Systems::Boosters::BoosterType type, bool coinUsed) override;
    // ILivesSystemAnalytics
    void RunOutOfLives() override;
    void RefillAllLives() override;
    // IFtueAnalytics
    void MarkFtueStart(const std::string& name, StartType startType) override;
    void MarkFtueStepCompletion(const std::string& tutorialName, int stepNumber) override;
    // Required by the interface; command runs and tutorial ends produce no event, unlike starts
    // and steps.
    void MarkFtueCommandExecution(const std::string&, int, const std::string&,
                                  const std::string&) override {}
    void MarkFtueEnd(const std::string&, int) override {}
    // Rewarded videos and ads
    void UpdateRVType(korvel::Commons::Monetization::RVType rvType) { rvType_ = rvType; }
    void RVSkipped();
    void LogAdStarted(AttributionAdPlacementType placement);
    void LogAdWatched(AttributionAdPlacementType placement, int count);
    void LogAdRevenuePaid(AttributionAdPlacementType placement, int count);
    // Purchases: only a success is reported.
    void IAPProductPurchaseResulted(const std::string& iapType, double price, bool success);
    void LogSessionTime(double, double, double) {}
    // The activity tracker's report of the previous session: the game sends no session event.
    void LogSessionTime(const engine::DateTime&, const engine::DateTime&, int) override {}

    void SetApplicationPausedState(bool paused);
    void OnApplicationQuit();

    // Listeners are told in registration order, once per run.
    void RegisterABTestAssignmentListener(
        std::weak_ptr<Infrastructure::Interfaces::IABTestAssignmentListener> listener);

    // Call only after Initialize: the pointer is null before that and is not checked here.
    [[nodiscard]] const PVAnalyticsPersistence& Persistence() const { return *persistence_; }
    // Empty until the remote config has been read; afterwards a group name or the not-updated
    // marker.
    [[nodiscard]] const std::string& ABGroupName() const { return abGroupName_; }

private:
    // One LogEvent call kept for later. It owns copies of its text and parameters, since the
    // caller's may be gone by the replay.
    struct BufferedEvent {
        std::string name;
        int eventClass;
        // No value means the call came without a parameter list, which is different from an empty
        // one.
        std::optional<std::vector<korvel::Commons::Analytics::AnalyticsParameter>> parameters;
    };

    // Unlike LogEvent this does not hold events: without a fan-out the report is lost.
    void Send(const char* eventName,
              const std::vector<korvel::Commons::Analytics::AnalyticsParameter>& parameters);
    void ReadABGroup(korvel::Commons::Support::SupportSystem& support);
    // Safe to call early or repeatedly: it returns until the group and the saved state are both
    // there, and again once the report is done.
    void TryToSendTestGroupAllocationEvents();
    void TryToSendApplicationInstallerName();
    void SendBufferedEvents();
    void Save();
    bool IsCommercialBreak(AttributionAdPlacementType placement) const;
    // The rewarded-video or commercial-break event of a placement; false
    // for other placements.
    bool SendAdEvent(AttributionAdPlacementType placement, const char* rewardedEvent,
                     const char* breakEvent);
    // 0 when there is no core analytics to ask.
    int StageNumber() const { return coreAnalytics_ ? coreAnalytics_->StageNumber() : 0; }

    // Never null when made by Create, which is why the code reads it unchecked.
    std::shared_ptr<PlovetsAnalyticSystemParameters> parameters_;
    // A reference, not owned: the store must outlive the tracker.
    korvel::Commons::Persistence& store_;
    // Null until Initialize. The group report uses that as its sign that the tracker is not ready.
    std::shared_ptr<PVAnalyticsPersistence> persistence_;
    // The fan-out. Null is the unconnected state that LogEvent and Send test.
    std::shared_ptr<korvel::Commons::Analytics::IAnalyticsTracker> analyticsTracker_;
    std::weak_ptr<CoreGameplay::Systems::LevelManagers::ILevelIndexProvider> levelIndexProvider_;
    std::shared_ptr<GameplayRecording::IGameplayRecorder> gameplayRecorder_;
    std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem>
        currencySystem_;
    bool initialized_ = false;
    std::string abGroupName_;
    // Covers this run only; the lasting record of the first allocation is in the saved state.
    bool groupEventSent_ = false;
    // Separate from the name, and set only after a successful read.
    bool groupNameInitialized_ = false;
    // No value while nothing is held; made by the first early event and cleared by the replay.
    std::optional<std::deque<BufferedEvent>> bufferedEvents_;
    // Keeps its value from one video to the next until UpdateRVType changes it.
    korvel::Commons::Monetization::RVType rvType_ = korvel::Commons::Monetization::RVType::GoldOffer;
    // Held weakly, so registering does not keep a listener alive.
    std::vector<std::weak_ptr<Infrastructure::Interfaces::IABTestAssignmentListener>> abTestAssignmentListeners_;
    std::shared_ptr<CoreAnalytics> coreAnalytics_;
    std::shared_ptr<MetaAnalytics> metaAnalytics_;
    std::shared_ptr<UIAnalytics> uiAnalytics_;
    // Declared last and so destroyed first, while the members its callback would use still exist.
    engine::Subscription completion_;
};

}  // namespace korvel::Plovets::Infrastructure::Analytic
