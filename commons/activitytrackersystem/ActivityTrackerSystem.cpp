// Day counting, session bookkeeping and the level and stage clocks.
#include "commons/activitytrackersystem/ActivityTrackerSystem.h"

#include <cmath>
#include <stdexcept>

#include "commons/activitytrackersystem/ActivityTrackerSystemParameters.h"
#include "commons/utilities/Debug/DebugWrapper.h"

namespace korvel::Commons::ActivityTrackerSystem {

using korvel::Commons::Utility::Debug::DebugWrapper;

namespace {

// SetHelperSystems supplies the clock, counts the day and opens a session; until it has finished,
// Update does nothing. From then on Update refreshes the saved session end at intervals and
// advances the level and stage clocks, which the level and stage calls start, pause and stop. What
// one run saves about its session is reported by the next run's StartSession. Durations are
// rounded by this helper, which under the default rounding mode turns 2.5 into 2 and 3.5 into 4.
int RoundHalfToEven(float seconds) {
    return static_cast<int>(std::nearbyint(seconds));
}

}  // namespace

std::shared_ptr<ActivityTrackerSystem> ActivityTrackerSystem::Create(
    const std::shared_ptr<korvel::Commons::ISystemParameters>& parameters,
    std::shared_ptr<IActivityTrackerSystemPersistenceProvider> persistenceProvider) {
    std::shared_ptr<const IActivityTrackerSystemParameters> settings =
        std::dynamic_pointer_cast<ActivityTrackerSystemParameters>(parameters);
    // The cast yields null for a null record as well as for one of another type, so both get the
    // defaults.
    if (!settings) {
        settings = std::make_shared<ActivityTrackerSystemParameters>();
    }
    return std::make_shared<ActivityTrackerSystem>(std::move(settings),
                                                   std::move(persistenceProvider));
}

ActivityTrackerSystem::ActivityTrackerSystem(
    std::shared_ptr<const IActivityTrackerSystemParameters> parametersValue,
    std::shared_ptr<IActivityTrackerSystemPersistenceProvider> provider)
    : parameters(std::move(parametersValue)), persistenceProvider(std::move(provider)) {
    if (!parameters || !persistenceProvider) {
        throw std::invalid_argument(
            "[ActivityTrackerSystem] needs its settings and a persistence provider");
    }
}

void ActivityTrackerSystem::SetHelperSystems(
    std::shared_ptr<const Support::IRealTimeProvider> realTimeProviderValue,
    std::shared_ptr<IActivityTrackerAnalytics> analyticsValue) {
    if (!realTimeProviderValue) {
        throw std::invalid_argument("[ActivityTrackerSystem] needs the trusted clock");
    }
    realTimeProvider = std::move(realTimeProviderValue);
    analytics = std::move(analyticsValue);
    InitializePersistence();
    StartSession();
    // Set last, so if a step above throws, Update stays idle and TotalUniqueLoginDays keeps
    // throwing.
    state = State::Initialized;
}

void ActivityTrackerSystem::InitializePersistence() {
    const engine::DateTime today = realTimeProvider->UTCToday();
    persistenceProvider->Initialize(realTimeProvider->UTCNow(), today);
    auto& record = persistenceProvider->ActivityPersistence();
    // Zero marks a record that has never counted a start, so its last login date is not read and
    // today becomes day one.
    if (record.totalUniqueLoginDays == 0) {
        record.totalUniqueLoginDays = 1;
    } else {
        // Whole days, so a clock set back (a negative span) counts nothing.
        const auto days = static_cast<long long>(
            std::trunc(today.SecondsSince(record.lastLoginDateTime.Value()) / 86400.0));
        // The total grows by one however long the gap was, because it counts days with a start:
        // last login on the 1st and today the 4th gives days = 3 but adds 1. A second start on the
        // same day gives 0 and adds nothing.
        if (days > 0) {
            record.totalUniqueLoginDays += 1;
        }
    }
    record.lastLoginDateTime.SetValue(today);
    persistenceProvider->RequestSave(true);
}

void ActivityTrackerSystem::StartSession() {
    if (!parameters->TrackSessionTime())
        return;
    auto& record = persistenceProvider->ActivityPersistence();
    // The old start and end must be copied out before the lines below overwrite them with the new
    // session's times, since the report needs them.
    previousSessionStartTime = record.sessionStartTime.Value();
    previousSessionEndTime = record.sessionEndTime.Value();
    const engine::DateTime now = realTimeProvider->UTCNow();
    record.sessionStartTime.SetValue(now);
    // Start and end begin equal; Update moves the end forward while the game runs.
    record.sessionEndTime.SetValue(now);
    // The flag is true in a fresh record, so a first start has no session to report.
    if (!record.previousSessionTimeSent) {
        if (analytics) {
            const int length = static_cast<int>(
                std::trunc(previousSessionEndTime.SecondsSince(previousSessionStartTime)));
            analytics->LogSessionTime(previousSessionStartTime, previousSessionEndTime, length);
        } else {
            DebugWrapper::Log("Analytics not set.");
        }
        // Set with or without a receiver, so a session that found no analytics is not offered
        // again at the next start.
        record.previousSessionTimeSent = true;
    }
    persistenceProvider->RequestSave(true);
}

void ActivityTrackerSystem::Update(float deltaTime) {
    if (state != State::Initialized)
        return;
    if (parameters->TrackSessionTime()) {
        timeElapsedSinceSessionEndTimeUpdated += deltaTime;
        // With an interval of 3 s the end is saved once more than 3 s have gathered, and the
        // surplus is dropped. The saved end can therefore trail the real one by about an interval.
        if (timeElapsedSinceSessionEndTimeUpdated > parameters->SessionTrackingInterval()) {
            timeElapsedSinceSessionEndTimeUpdated = 0.0f;
            auto& record = persistenceProvider->ActivityPersistence();
            record.sessionEndTime.SetValue(realTimeProvider->UTCNow());
            // From here the running session counts as unreported, so the next start will report
            // it. A session that ends before its first refresh leaves the flag true and is not
            // reported.
            record.previousSessionTimeSent = false;
            persistenceProvider->RequestSave(true);
        }
    }
    // Both clocks depend on the level's flags, so the stage clock also stands still while the
    // level is paused or not running.
    if (levelStarted && !levelPaused) {
        timeElapsedSinceStageStarted += deltaTime;
        timeElapsedSinceLevelStarted += deltaTime;
    }
}

int ActivityTrackerSystem::TotalUniqueLoginDays() const {
    if (state != State::Initialized) {
        throw std::logic_error(
            "[ActivityTrackerSystem] TotalUniqueLoginDays read before the service set-up");
    }
    return persistenceProvider->ActivityPersistence().totalUniqueLoginDays;
}

int ActivityTrackerSystem::StageDuration() const {
    return RoundHalfToEven(timeElapsedSinceStageStarted);
}

int ActivityTrackerSystem::LevelDuration() const {
    return RoundHalfToEven(timeElapsedSinceLevelStarted);
}

// Only the level clock restarts here; the stage clock keeps its value until StageStarted. Clearing
// the pause keeps one left over from an earlier level from freezing this one.
void ActivityTrackerSystem::LevelStarted() {
    timeElapsedSinceLevelStarted = 0.0f;
    levelStarted = true;
    levelPaused = false;
}

void ActivityTrackerSystem::LevelCompleted(bool) {
    // Stops both clocks without resetting them, so the durations can still be read after the level
    // ends.
    levelStarted = false;
}

void ActivityTrackerSystem::LevelQuit() {
    levelStarted = false;
    levelPaused = false;
}

void ActivityTrackerSystem::StageStarted(int) {
    timeElapsedSinceStageStarted = 0.0f;
}

void ActivityTrackerSystem::StageCompleted(int) {}

void ActivityTrackerSystem::PauseLevelTimer(bool pause) {
    levelPaused = pause;
}

}  // namespace korvel::Commons::ActivityTrackerSystem
