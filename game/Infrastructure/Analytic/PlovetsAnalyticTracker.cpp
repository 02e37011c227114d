// The game's analytics events, the A/B group and the held events.
#include "game/Infrastructure/Analytic/PlovetsAnalyticTracker.h"

#include "game/UI/PlovetsUiInitializer.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "commons/remoteconfig/RemoteConfigSystem.h"
#include "engine/core/Time.h"
#include "game/Gameflow/GameflowFeature.h"
#include "game/Infrastructure/Analytic/AnalyticEventIDs.h"
#include "game/Infrastructure/Analytic/AnalyticUtility.h"
#include "game/Infrastructure/GameplayRecording/IGameplayRecorder.h"

namespace korvel::Plovets::Infrastructure::Analytic {

using korvel::Commons::Analytics::AnalyticsParameter;
using E = AnalyticEventIDs;

// Turns the game's reports into named events and passes them to a fan-out that Initialize
// connects. Until then LogEvent holds its events for later, while Send, which carries most of the
// game's own reports, drops them. The A/B group arrives separately, through the support system's
// completion event, so the group report waits until both that and Initialize have happened, in
// either order. What has already been reported is kept in the saved state, which stops the first
// allocation and the installer name from being sent again in later runs. Level and stage numbers
// are looked up at the moment of each report.
std::shared_ptr<PlovetsAnalyticTracker> PlovetsAnalyticTracker::Create(
    const std::shared_ptr<korvel::Commons::ISystemParameters>& record,
    korvel::Commons::Persistence& store) {
    // The cast gives null for a null record as well as for one of another type. A matching record
    // is shared with the tracker, not copied.
    auto parameters = std::dynamic_pointer_cast<PlovetsAnalyticSystemParameters>(record);
    return std::make_shared<PlovetsAnalyticTracker>(
        parameters ? parameters : std::make_shared<PlovetsAnalyticSystemParameters>(), store);
}

PlovetsAnalyticTracker::PlovetsAnalyticTracker(
    std::shared_ptr<PlovetsAnalyticSystemParameters> parameters,
    korvel::Commons::Persistence& store)
    : parameters_(std::move(parameters)), store_(store) {}

PlovetsAnalyticTracker::~PlovetsAnalyticTracker() = default;

// The callback keeps a raw pointer to the tracker and a reference to the support system, so the
// support system has to be alive when the event fires. The subscription is stored in the tracker
// itself, which ties its life to the tracker's.
void PlovetsAnalyticTracker::SubscribeSupportInitialization(
    korvel::Commons::Support::SupportSystem& support) {
    completion_ = support.OnInitializationCompleted().SubscribeScoped(
        [this, &support] { OnSupportInitializationCompleted(support); });
}

void PlovetsAnalyticTracker::OnSupportInitializationCompleted(
    korvel::Commons::Support::SupportSystem& support) {
    // The registration is given up before the group is read, so it is released even when
    // ReadABGroup throws.
    completion_ = engine::Subscription();
    ReadABGroup(support);
    TryToSendTestGroupAllocationEvents();
}

// The order of the steps matters. The fan-out is set first, because Send drops events without it;
// the sub-trackers come next, then the saved state, which the group and installer reports read and
// change. The tracker has to be owned by a shared_ptr already, as Create arranges, or
// shared_from_this throws.
void PlovetsAnalyticTracker::Initialize(
    std::shared_ptr<korvel::Commons::Analytics::IAnalyticsTracker> analytics,
    std::shared_ptr<CoreGameplay::Systems::LevelManagers::ILevelIndexProvider> levelIndexProvider,
    std::shared_ptr<const ISettingsHolder> settingsHolder,
    std::shared_ptr<korvel::Commons::ActivityTrackerSystem::IActivityTrackerSystem>,
    std::shared_ptr<GameplayRecording::IGameplayRecorder> gameplayRecorder,
    std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem>
        currencySystem,
    UI::ViewInitializerBase* viewInitializer,
    engine::Event<Gameflow::GameFlowState>* gameFlowStateChanged) {
    analyticsTracker_ = std::move(analytics);
    // Held weakly: the game flow owns, through the features, this very tracker.
    levelIndexProvider_ = levelIndexProvider;
    gameplayRecorder_ = std::move(gameplayRecorder);
    currencySystem_ = std::move(currencySystem);
    // An event passed in by the caller wins. Otherwise the game flow's own event is used when the
    // level index provider is that feature; with any other provider the pointer stays null and is
    // handed to CoreAnalytics as such.
    if (!gameFlowStateChanged) {
        if (auto flow = std::dynamic_pointer_cast<Gameflow::GameflowFeature>(levelIndexProvider)) {
            gameFlowStateChanged = &flow->OnGameFlowStateChanged;
        }
    }
    const auto self = shared_from_this();
    coreAnalytics_ = std::make_shared<CoreAnalytics>(
        parameters_->coreAnalyticParameters, self, self, std::move(settingsHolder),
        gameplayRecorder_, gameFlowStateChanged,
        [] { return engine::Time::realtimeSinceStartupAsDouble(); });
    // Null when the settings name no section file; MetaAnalytics is then built with empty lists
    // instead of slot data.
    const auto* sections = parameters_->sectionDataHolder.get();
    metaAnalytics_ = std::make_shared<MetaAnalytics>(
        self, self,
        sections != nullptr ? MetaAnalytics::SlotTasksOf(*sections)
                            : std::vector<std::pair<std::string, std::string>>{},
        sections != nullptr ? MetaAnalytics::FreeSlotsOf(*sections) : std::vector<std::string>{});
    uiAnalytics_ = std::make_shared<UIAnalytics>(self);
    // The panel reports hear the screen framework the UI initializer made.
    if (auto* ui = dynamic_cast<UI::PlovetsUiInitializer*>(viewInitializer);
        ui != nullptr && ui->Sorbel() != nullptr) {
        // Subscribe calls shared_from_this, so the object must already sit in its shared_ptr, as
        // it does here.
        uiAnalytics_->Subscribe(*ui->Sorbel());
    }

    // A record of another kind is set aside (the file is kept) and a fresh one used.
    persistence_ = store_.GetCheckedData(PersistenceKey, std::make_shared<PVAnalyticsPersistence>());
    // Guarantees a state object from here on; the two reports below and Save use it without a null
    // check.
    if (!persistence_) {
        persistence_ = std::make_shared<PVAnalyticsPersistence>();
    }
    // Gives the stored name a readable marker in place of an empty text, so a later group change
    // never reports an empty old group.
    if (persistence_->abGroupName.empty()) {
        persistence_->abGroupName = NOT_ASSIGNED_AB_GROUP_NAME;
    }
    initialized_ = true;
    // Does nothing if the group has not been read yet; OnSupportInitializationCompleted then makes
    // the report. When it is known, the group event goes out ahead of the held events, and so does
    // the installer event.
    TryToSendTestGroupAllocationEvents();
    TryToSendApplicationInstallerName();
    SendBufferedEvents();
}

// Before the connection the event is stored with no parameter list at all, which
// SendBufferedEvents tells apart from an empty list, so the replay uses the same overload the
// caller chose.
void PlovetsAnalyticTracker::LogEvent(const std::string& eventID, std::uint16_t eventClass) {
    if (analyticsTracker_) {
        analyticsTracker_->LogEvent(eventID, eventClass);
        return;
    }
    if (!bufferedEvents_) {
        bufferedEvents_.emplace();
    }
    bufferedEvents_->push_back({eventID, eventClass, std::nullopt});
}

// The name and parameters are copied into the buffer, so the caller's objects may go away before
// the replay. An empty list is kept as an empty list and replayed through this overload.
void PlovetsAnalyticTracker::LogEvent(const std::string& eventID, std::uint16_t eventClass,
                                      const std::vector<AnalyticsParameter>& parameters) {
    if (analyticsTracker_) {
        analyticsTracker_->LogEvent(eventID, eventClass, parameters);
        return;
    }
    if (!bufferedEvents_) {
        bufferedEvents_.emplace();
    }
    bufferedEvents_->push_back({eventID, eventClass, parameters});
}

// Replays the held events in arrival order. Initialize must have set the fan-out first, since it
// is used here without a check.
void PlovetsAnalyticTracker::SendBufferedEvents() {
    if (!bufferedEvents_) {
        return;
    }
    // The queue is moved out and cleared before the loop, so nothing that happens during the
    // replay can change the container being walked.
    auto events = std::move(*bufferedEvents_);
    bufferedEvents_.reset();
    for (const auto& event : events) {
        if (event.parameters) {
            // The class was widened from 16 bits to int when stored, so narrowing it back loses
            // nothing.
            analyticsTracker_->LogEvent(event.name, static_cast<std::uint16_t>(event.eventClass),
                                        *event.parameters);
        } else {
            analyticsTracker_->LogEvent(event.name, static_cast<std::uint16_t>(event.eventClass));
        }
    }
}

// Common exit for the game's own reports, with event class 0. An empty list goes to the overload
// without parameters, as for the ACTIVE event.
void PlovetsAnalyticTracker::Send(const char* eventName,
                                  const std::vector<AnalyticsParameter>& parameters) {
    // The game's own reports before the connection are dropped, not held.
    if (!analyticsTracker_) {
        return;
    }
    if (parameters.empty()) {
        analyticsTracker_->LogEvent(eventName, 0);
    } else {
        analyticsTracker_->LogEvent(eventName, 0, parameters);
    }
}

// Turns the zero-based index into the number reported: index 0 gives level 1, index 11 gives level
// 12. The result is 0 when the provider is gone or was never set, so 0 never means the first
// level.
int PlovetsAnalyticTracker::LevelNumber() const {
    const auto provider = levelIndexProvider_.lock();
    return provider ? provider->LevelIndex() + 1 : 0;
}

// Throws when the remote config system or its provider is missing, leaving groupNameInitialized_
// false so no group is reported. An empty remote value is not an error: the marker name takes its
// place and is reported and saved like a real group.
void PlovetsAnalyticTracker::ReadABGroup(korvel::Commons::Support::SupportSystem& support) {
    auto remote = support.GetSystem<korvel::Commons::RemoteConfig::RemoteConfigSystem>(
        "RemoteConfigSystem");
    if (!remote) {
        throw std::runtime_error("[PlovetsAnalytics] No remote config system.");
    }
    if (!remote->Provider()) {
        throw std::runtime_error("[PlovetsAnalytics] No remote config provider.");
    }
    abGroupName_ = remote->Provider()->GetString(parameters_->abGroupRemoteKey, "");
    if (abGroupName_.empty()) {
        abGroupName_ = AB_GROUP_NAME_NOT_UPDATED;
    }
    groupNameInitialized_ = true;
}

// Called from both the support completion and Initialize; whichever comes second gets past the
// guard. A first run with group B sends the allocation and saves B. A later run with B sends
// nothing, and a run with C after that sends a change from B to C and saves C. Since persistence_
// is set after the fan-out, passing the guard also means Initialize has reached the point where
// Send has its target.
void PlovetsAnalyticTracker::TryToSendTestGroupAllocationEvents() {
    if (!groupNameInitialized_ || !persistence_ || groupEventSent_) {
        return;
    }
    // Set before anything is sent, so a listener whose reaction leads back here stops at the
    // guard. It is also set when the group turns out unchanged.
    groupEventSent_ = true;
    if (!persistence_->testGroupAllocationEventSent) {
        Send(E::TESTGROUP_ALLOCATED, {{E::AB_GROUP_NAME, abGroupName_}});
        // Listeners that have been destroyed are skipped. One registered after this point hears
        // nothing in this run, as the guard blocks a second pass.
        for (const auto& weak : abTestAssignmentListeners_) {
            if (auto listener = weak.lock()) {
                listener->ABTestGroupAssignedTo(abGroupName_);
            }
        }
        persistence_->testGroupAllocationEventSent = true;
    } else if (persistence_->abGroupName == abGroupName_) {
        return;
    } else {
        // A copy, so the event and all listeners see the same old name whatever happens to the
        // saved state meanwhile.
        const std::string old = persistence_->abGroupName;
        Send(E::TESTGROUP_CHANGED, {{E::OLD_AB_GROUP_NAME, old}, {E::NEW_AB_GROUP_NAME, abGroupName_}});
        for (const auto& weak : abTestAssignmentListeners_) {
            if (auto listener = weak.lock()) {
                listener->ABTestGroudChangedFrom(old, abGroupName_);
            }
        }
    }
    // Reached after an allocation or a change; the unchanged case has returned, so it writes
    // nothing to the store.
    persistence_->abGroupName = abGroupName_;
    Save();
}

// Sent once per saved state, not once per run. It relies on persistence_ being set, which
// Initialize does before the call.
void PlovetsAnalyticTracker::TryToSendApplicationInstallerName() {
    if (persistence_->installerNameSent) {
        return;
    }
    // The desktop build is not installed by a store.
    Send(E::INSTALLED_STORE, {{E::STORE_NAME, AnalyticUtility::GetInstallerName("")}});
    persistence_->installerNameSent = true;
    Save();
}

// The state is put under its key first and then the store is saved, so the flags just changed are
// part of what is written.
void PlovetsAnalyticTracker::Save() {
    store_.SetData(PersistenceKey, persistence_);
    store_.Save();
}

void PlovetsAnalyticTracker::RegisterABTestAssignmentListener(
    std::weak_ptr<Infrastructure::Interfaces::IABTestAssignmentListener> listener) {
    abTestAssignmentListeners_.push_back(std::move(listener));
}

void PlovetsAnalyticTracker::BoosterUsed(CoreGameplay::Systems::Boosters::BoosterType type,
                                         bool coinUsed) {
    Send(E::BOOSTER_USED, {{E::LEVEL_NUMBER, LevelNumber()},
                           {E::BOOSTER_TYPE, AnalyticUtility::GetBoosterName(type)},
                           {E::BOOSTER_USAGE_TYPE, AnalyticUtility::GetBoosterUsageName(coinUsed)}});
}

void PlovetsAnalyticTracker::RunOutOfLives() {
    Send(E::OUT_OF_LIVES, {{E::LEVEL_NUMBER, LevelNumber()}});
}

void PlovetsAnalyticTracker::RefillAllLives() {
    Send(E::FULL_LIFE_REFILL, {{E::LEVEL_NUMBER, LevelNumber()}});
}

// Goes through LogEvent, not Send, so a tutorial that starts before the connection is held and
// reported later. The step report below does the same.
void PlovetsAnalyticTracker::MarkFtueStart(const std::string& name, StartType startType) {
    LogEvent(E::TUTORIAL_STARTED, 0,
             {{E::TUTORIAL_NAME, name},
              {E::TUTORIAL_START_TYPE, startType == StartType::New ? "new" : "resumed"}});
}

void PlovetsAnalyticTracker::MarkFtueStepCompletion(const std::string& tutorialName,
                                                    int stepNumber) {
    LogEvent(E::TUTORIAL_STEP_COMPLETED, 0,
             {{E::TUTORIAL_NAME, tutorialName}, {E::TUTORIAL_STEP_NUMBER, stepNumber}});
}

// The video is named by the last type given to UpdateRVType, so that call has to come before this
// one.
void PlovetsAnalyticTracker::RVSkipped() {
    Send(E::RV_SKIPPED, {{E::RV_PLACEMENT, AnalyticUtility::GetRVName(rvType_)}});
}

bool PlovetsAnalyticTracker::IsCommercialBreak(AttributionAdPlacementType placement) const {
    using P = AttributionAdPlacementType;
    return placement == P::CommercialBreak || placement == P::InterstageCommercialBreak ||
           placement == P::CommercialBreakDuringPhase || placement == P::CommercialBreakMeta ||
           placement == P::CommercialBreakEarlyLevels;
}

// The result tells whether the placement was one of the two kinds handled here, not whether the
// event got through: before the connection it is still true although Send dropped the event.
bool PlovetsAnalyticTracker::SendAdEvent(AttributionAdPlacementType placement,
                                         const char* rewardedEvent, const char* breakEvent) {
    if (placement == AttributionAdPlacementType::GenericRewarded) {
        // The level-end multiplier plays after the won level moved the index on.
        const int level =
            LevelNumber() -
            (rvType_ == korvel::Commons::Monetization::RVType::LevelEndCoinMultiplier ? 1 : 0);
        Send(rewardedEvent,
             {{E::RV_PLACEMENT, AnalyticUtility::GetRVName(rvType_)}, {E::LEVEL_NUMBER, level}});
        return true;
    }
    if (IsCommercialBreak(placement)) {
        // Taken from the current game state, not from the placement, so CommercialBreakMeta alone
        // does not make this true. Without core analytics it is false.
        const bool inMeta =
            coreAnalytics_ && coreAnalytics_->GameState() == Gameflow::GameFlowState::MetaLoaded;
        Send(breakEvent, {{E::LEVEL_NUMBER, LevelNumber()},
                          {E::STAGE_NUMBER, StageNumber()},
                          {E::META_IMPRESSION, AnalyticUtility::GetMetaImpressionName(inMeta)}});
        return true;
    }
    return false;
}

void PlovetsAnalyticTracker::LogAdStarted(AttributionAdPlacementType placement) {
    (void)SendAdEvent(placement, E::RV_STARTED, E::FS_STARTED);
}

void PlovetsAnalyticTracker::LogAdWatched(AttributionAdPlacementType placement, int) {
    // The left side sends the event as well as testing the placement, so it must run first; the
    // stage-end banner is looked at only when nothing was sent for the other two kinds.
    if (!SendAdEvent(placement, E::RV_WATCHED, E::FS_WATCHED) &&
        placement == AttributionAdPlacementType::StageEndMrec) {
        Send(E::MREC_WATCHED, {{E::LEVEL_NUMBER, LevelNumber()}, {E::STAGE_NUMBER, StageNumber()}});
    }
}

void PlovetsAnalyticTracker::LogAdRevenuePaid(AttributionAdPlacementType placement, int count) {
    if (placement != AttributionAdPlacementType::Banner) {
        return;
    }
    const int interval = parameters_->bannerEventInterval;
    // With an interval of 100, counts 0, 100 and 200 are reported and 150 is not. The zero case is
    // decided before the remainder is taken, as dividing by zero would be undefined.
    const bool report = interval == -1 || (interval == 0 ? count == 0 : count % interval == 0);
    if (!report) {
        return;
    }
    Send(E::BANNER_WATCHED, {{E::LEVEL_NUMBER, LevelNumber()},
                             {E::STAGE_NUMBER, StageNumber()},
                             {E::BANNER_COUNT, count}});
}

void PlovetsAnalyticTracker::IAPProductPurchaseResulted(const std::string& iapType, double price,
                                                        bool success) {
    if (!success) {
        return;
    }
    // The price is sent as text with two decimals, so 5 becomes 5.00. The size passed to snprintf
    // keeps a very large price within the buffer by cutting it short.
    char revenue[64];
    std::snprintf(revenue, sizeof revenue, "%.2f", price);
    Send(E::IAP_PURCHASED,
         {{E::IAP_NAME, iapType},
          {E::LEVEL_NUMBER, LevelNumber()},
          // The activity tracker does not count login days yet.
          {E::DAYS_SINCE_START, 0},
          {E::GROSS_REVENUE, std::string(revenue)},
          {E::POINT_OF_SALES, AnalyticUtility::GetIAPPointOfSaleString(InLevel())},
          {E::COINS_IN_BANK, currencySystem_ ? currencySystem_->GetCurrencyBalance("coin") : 0}});
}

// Coming back sends a bare ACTIVE event; going to the background sends the full report with the
// gameplay recorded so far. A missing recorder gives an empty record instead of stopping the
// report.
void PlovetsAnalyticTracker::SetApplicationPausedState(bool paused) {
    if (!paused) {
        Send(E::ACTIVE, {});
        return;
    }
    const std::u16string record =
        gameplayRecorder_ ? gameplayRecorder_->GetRecordedDataSoFar(false) : std::u16string();
    std::vector<AnalyticsParameter> parameters{
        {E::LEVEL_NUMBER, LevelNumber()},
        {E::STAGE_NUMBER, StageNumber()},
        {E::GAMEPLAY_RECORD, AnalyticUtility::GetGameplayRecordData(record)}};
    // Both branches add the same two parameters, so the event keeps its shape: outside a playing
    // stage they carry the text NULL in place of numbers.
    if (coreAnalytics_ && coreAnalytics_->IsStagePlaying()) {
        parameters.emplace_back(E::STAGE_DURATION, coreAnalytics_->StageDuration());
        parameters.emplace_back(
            E::INPUTS, AnalyticUtility::GetUserInputCount(
                           gameplayRecorder_ ? gameplayRecorder_->ActionRecords() : nullptr));
    } else {
        parameters.emplace_back(E::STAGE_DURATION, "NULL");
        parameters.emplace_back(E::INPUTS, "NULL");
    }
    Send(E::RESIGN_ACTIVE, parameters);
}

// A quit before Initialize leaves no event, because Send drops it.
void PlovetsAnalyticTracker::OnApplicationQuit() {
    Send(E::GAME_KILLED, {{E::LEVEL_NUMBER, LevelNumber()}, {E::STAGE_NUMBER, StageNumber()}});
}

}  // namespace korvel::Plovets::Infrastructure::Analytic
