// Level, stage and scene events.
#include "game/Infrastructure/Analytic/CoreAnalytics.h"

#include <cmath>

#include "game/CoreGameplay/LevelSystems/Staging/AdaptiveWidthStagingConstructor.h"
#include "game/Infrastructure/Analytic/AnalyticEventIDs.h"
#include "game/Infrastructure/Analytic/AnalyticUtility.h"

namespace korvel::Plovets::Infrastructure::Analytic {

using korvel::Commons::Analytics::AnalyticsParameter;
using E = AnalyticEventIDs;

// Turns level, stage and scene notifications into tracker events, adding the current level number
// to all but the scene events. LevelStarted and StageStarted store clock readings, from which the
// later completion events work out durations. The stage number kept by StageStarted is reused by
// events whose callers don't pass one, such as resets, removals and extra time. Scene events come
// from the game flow subscription made here. The tracker and the analytics system are held weakly:
// without the tracker events are dropped, and without the system the level number is 0.
CoreAnalytics::CoreAnalytics(
    const CoreAnalyticParameters& parameters,
    std::weak_ptr<const Interfaces::IPlovetsAnalyticsSystem> system,
    std::weak_ptr<korvel::Commons::Analytics::IAnalyticsTracker> analyticsTracker,
    std::shared_ptr<const ISettingsHolder> settingsHolder,
    std::shared_ptr<GameplayRecording::IGameplayRecorder> gameplayRecorder,
    engine::Event<Gameflow::GameFlowState>* gameFlowStateChanged, Clock clock)
    : parameters_(parameters),
      system_(std::move(system)),
      analyticsTracker_(std::move(analyticsTracker)),
      settingsHolder_(std::move(settingsHolder)),
      gameplayRecorder_(std::move(gameplayRecorder)),
      gameFlowStateChanged_(gameFlowStateChanged),
      clock_(std::move(clock)) {
    // Without an event there is no subscription, and scene changes are reported only if
    // OnGameFlowStateChanged is called directly.
    if (gameFlowStateChanged_) {
        // Scoped: the game flow's event may go before this tracker does.
        stateSubscription_ = gameFlowStateChanged_->SubscribeScoped(
            [this](Gameflow::GameFlowState state) { OnGameFlowStateChanged(state); });
    }
}

CoreAnalytics::~CoreAnalytics() = default;

int CoreAnalytics::LevelNumber() const {
    auto system = system_.lock();
    return system ? system->LevelNumber() : 0;
}

int CoreAnalytics::StageDuration() const {
    // Rounds down, so 12.9 seconds is reported as 12. It measures from the latest StageStarted;
    // StageRestarted leaves that start time alone.
    return static_cast<int>(std::floor(clock_() - stageStart_));
}

void CoreAnalytics::Send(const char* eventName, std::vector<AnalyticsParameter> parameters) {
    if (auto tracker = analyticsTracker_.lock()) {
        // An event without parameters uses the shorter LogEvent overload instead of passing an
        // empty list.
        if (parameters.empty()) {
            tracker->LogEvent(eventName, 0);
        } else {
            tracker->LogEvent(eventName, 0, parameters);
        }
    }
}

void CoreAnalytics::LevelStarted() {
    inLevel_ = true;
    levelStart_ = clock_();
    // Without a settings holder each of the three settings reads as off. The numbers 0, 1 and 2
    // are cast to SettingType, so they depend on that enum's values for sound, music and haptics.
    auto on = [this](int type) {
        return settingsHolder_ && settingsHolder_->GetSettingState(static_cast<SettingType>(type));
    };
    Send(E::LEVEL_STARTED,
         {{E::LEVEL_NUMBER, LevelNumber()},
          {E::SOUND_STATE, AnalyticUtility::GetSoundStateName(on(0))},
          {E::MUSIC_STATE, AnalyticUtility::GetSoundStateName(on(1))},
          {E::HAPTIC_STATE, AnalyticUtility::GetSoundStateName(on(2))},
          // The desktop never asks for permission to post notifications.
          {E::NOTIFICATION_STATE,
           AnalyticUtility::GetNotificationStateString(NotificationPermission::NotRequested)}});
}

void CoreAnalytics::StageStarted(int stageNumber) {
    isStagePlaying_ = true;
    // Stored before sending because later resets, removals, extra time and quits report this
    // stage.
    stageNumber_ = stageNumber;
    stageStart_ = clock_();
    Send(E::STAGE_STARTED, {{E::LEVEL_NUMBER, LevelNumber()}, {E::STAGE_NUMBER, stageNumber}});
    if (CoreGameplay::LevelSystems::Staging::AdaptiveWidthStagingConstructor::PageCount > 1) {
        Send(E::BLOCK_PAGE, {{E::LEVEL_NUMBER, LevelNumber()}, {E::STAGE_NUMBER, stageNumber}});
    }
}

void CoreAnalytics::StageCompleted(int stageNumber) {
    isStagePlaying_ = false;
    // A missing recorder passes null, which counts as 0 inputs.
    const int inputs = AnalyticUtility::GetUserInputCount(
        gameplayRecorder_ ? gameplayRecorder_->ActionRecords() : nullptr);
    // Without a recorder the text stays empty, and the event then carries NO_RECORD.
    const std::u16string record =
        gameplayRecorder_ ? gameplayRecorder_->GetRecordedDataSoFar(true) : std::u16string();
    Send(E::STAGE_COMPLETED, {{E::LEVEL_NUMBER, LevelNumber()},
                              {E::STAGE_NUMBER, stageNumber},
                              {E::STAGE_DURATION, StageDuration()},
                              {E::GAMEPLAY_RECORD, AnalyticUtility::GetGameplayRecordData(record)},
                              {E::INPUTS, inputs}});
}

void CoreAnalytics::StageRestarted() {
    Send(E::STAGE_RESET, {{E::LEVEL_NUMBER, LevelNumber()}, {E::STAGE_NUMBER, stageNumber_}});
}

void CoreAnalytics::BlockRemovedFromGrid(CoreGameplay::LevelSystems::Grid::BlockRemoveType type) {
    // The limit is inclusive: at 30, level 30 passes and level 31 returns here. A lost analytics
    // system gives level 0, which passes any limit of 0 or more.
    if (LevelNumber() > parameters_.levelToStopBlockRemoveEvent) {
        return;
    }
    Send(E::BLOCK_REMOVED, {{E::LEVEL_NUMBER, LevelNumber()},
                            {E::STAGE_NUMBER, stageNumber_},
                            {E::BLOCK_REMOVE_TYPE, AnalyticUtility::GetBlockRemoveTypeString(type)}});
}

void CoreAnalytics::ExtraTimeUsed() {
    Send(E::EXTRA_TIME_USED, {{E::LEVEL_NUMBER, LevelNumber()}, {E::STAGE_NUMBER, stageNumber_}});
}

void CoreAnalytics::LevelQuit() {
    // Clears both flags but keeps stageNumber_, so the failure event sent below names the stage
    // that was quit.
    inLevel_ = false;
    isStagePlaying_ = false;
    LevelFailed(true);
}

void CoreAnalytics::LevelResulted(const CoreGameplay::LevelResultParameters& result) {
    stageNumber_ = 0;
    inLevel_ = false;
    isStagePlaying_ = false;
    if (result.success) {
        // The duration runs from LevelStarted, rounded down to whole seconds, and so spans all
        // stages of the level.
        Send(E::LEVEL_COMPLETED,
             {{E::LEVEL_NUMBER, LevelNumber()},
              {E::LEVEL_DURATION, static_cast<int>(std::floor(clock_() - levelStart_))}});
    } else {
        LevelFailed(false);
    }
}

void CoreAnalytics::LevelFailed(bool quit) {
    // The shared end of both failure paths: LevelQuit passes true, and LevelResulted passes false
    // for a result without success.
    Send(E::LEVEL_FAILED, {{E::LEVEL_NUMBER, LevelNumber()},
                           {E::STAGE_NUMBER, stageNumber_},
                           {E::FAIL_TYPE, quit ? "QUIT" : "TIME_RAN_OUT"}});
}

void CoreAnalytics::LevelRewardCollected(int earnedCoins, bool multiplierUsed,
                                         LevelRewardTier rewardTier) {
    // The level sent is one below the current number: when LevelNumber() gives 8, the event
    // carries 7.
    Send(E::LEVEL_REWARD_COLLECTED,
         {{E::LEVEL_NUMBER, LevelNumber() - 1},
          {E::EARNED_COINS, earnedCoins},
          {E::MULTIPLIER_USED, AnalyticUtility::GetMultiplierUsedName(multiplierUsed)},
          {E::REWARD_TIER, AnalyticUtility::GetRewardTierName(rewardTier)}});
}

void CoreAnalytics::OnGameFlowStateChanged(Gameflow::GameFlowState state) {
    using Gameflow::GameFlowState;
    // Other states return before gameState_ changes, so it holds the last loaded scene rather than
    // the latest state of the flow.
    if (state != GameFlowState::CoreLoaded && state != GameFlowState::MetaLoaded) {
        return;
    }
    // Drops repeats of the same scene, even with other states in between: CoreLoaded, another
    // state, CoreLoaded sends one event, while CoreLoaded, MetaLoaded, CoreLoaded sends three.
    if (!justLaunched_ && state == gameState_) {
        return;
    }
    justLaunched_ = false;
    gameState_ = state;
    Send(state == GameFlowState::CoreLoaded ? E::LEVEL_SCENE_LOADED : E::HOME_SCENE_LOADED, {});
}

}  // namespace korvel::Plovets::Infrastructure::Analytic
