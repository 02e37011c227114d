// The activity record over restarts and days, the session report, and the level clocks.
#include "commons/activitytrackersystem/ActivityTrackerSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commons/Persistence/Persistence.h"
#include "commons/activitytrackersystem/ActivityTrackerSystemParameters.h"
#include "game/CoreGameplay/PersistenceData.h"
#include "game/Infrastructure/ActivityTracker/ActivityTrackerPersistenceController.h"
#include "tests/game/support/FakeRealTimeProvider.h"
#include "tests/game/support/TempFolder.h"

namespace {

using korvel::Commons::Persistence;
using korvel::Commons::ActivityTrackerSystem::ActivityTrackerSystem;
using korvel::Commons::ActivityTrackerSystem::ActivityTrackerSystemParameters;
using korvel::Commons::ActivityTrackerSystem::IActivityTrackerAnalytics;
using korvel::Commons::ActivityTrackerSystem::Data::ActivityTrackerPersistenceData;
using korvel::Plovets::Infrastructure::ActivityTrackerPersistenceController;

struct SessionReport {
    engine::DateTime start;
    engine::DateTime end;
    int seconds;
};

// Keeps the reports in the order they arrive. The fixture shares one instance between runs, so the
// count covers all starts in a test.
class RecordingAnalytics final : public IActivityTrackerAnalytics {
public:
    void LogSessionTime(const engine::DateTime& start, const engine::DateTime& end,
                        int seconds) override {
        reports.push_back({start, end, seconds});
    }
    std::vector<SessionReport> reports;
};

class ActivityTrackerTest : public ::testing::Test {
protected:
    // One run of the game: a store over the save folder, the tracker set up with the
    // clock, `frames` steps of `step` seconds (the clock moving alike), then a quit.
    struct Run {
        // Held by pointer so that moving a Run leaves the store at the address handed to the
        // tracker's controller. Being declared first, the store also outlives the tracker.
        std::unique_ptr<Persistence> store;
        std::shared_ptr<ActivityTrackerSystem> tracker;
    };

    // Begins a run over the shared folder, so calling it again acts as a restart on whatever was
    // saved before. The session interval is 3 seconds, which decides whether a Play below is long
    // enough to refresh the session's end.
    Run Start(bool trackSession = true) {
        Run run;
        run.store = std::make_unique<Persistence>(folder.Path());
        auto settings = std::make_shared<ActivityTrackerSystemParameters>();
        settings->trackSessionTime = trackSession;
        settings->sessionTrackingInterval = 3.0f;
        run.tracker = ActivityTrackerSystem::Create(
            settings, std::make_shared<ActivityTrackerPersistenceController>(*run.store));
        run.tracker->SetHelperSystems(clock, analytics);
        return run;
    }
    // The clock moves before the tracker is updated, so the tracker sees the time at the end of
    // the step. The save comes once, after the last frame; with zero frames the call only saves.
    void Play(Run& run, int frames, float step) {
        for (int i = 0; i < frames; ++i) {
            clock->Advance(step);
            run.tracker->Update(step);
            run.store->ResetHasUsedTheFrame();
        }
        run.store->SaveOnPauseOrQuit();
    }
    // Reads through a new store, so the result shows what was really saved and not what a running
    // tracker holds in memory. The record is returned by value because the store it came from is
    // local.
    ActivityTrackerPersistenceData OnDisk() {
        Persistence reread(folder.Path());
        return *reread.GetData(korvel::Plovets::CoreGameplay::PersistenceData::ActivityTrackerPersistence,
                               std::make_shared<ActivityTrackerPersistenceData>());
    }

    // Shared by all runs of one test; the runs are locals of the test body and are gone before the
    // folder is removed.
    game_test::TempFolder folder;
    std::shared_ptr<game_test::FakeRealTimeProvider> clock =
        std::make_shared<game_test::FakeRealTimeProvider>(
            engine::DateTime::FromParts(2026, 3, 14, 22, 0, 0, engine::DateTimeKind::Utc));
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
};

TEST_F(ActivityTrackerTest, CountsDistinctStartDaysAcrossRestarts) {
    struct Step {
        const char* what;
        double hoursBefore;
        int days;
    };
    // Hours are added to the clock before each start, beginning at 22:00 on 14 March. One hour
    // later is still the 14th, two more reach 01:00 on the 15th, and 240 more reach the 25th.
    // Going back 48 hours gives the 23rd, which adds no day. The 24th then does count, although it
    // lies before the 25th already seen.
    const Step steps[] = {
        {"first start ever", 0, 1},
        {"later the same day", 1, 1},
        {"past midnight", 2, 2},
        {"ten days later", 240, 3},
        {"clock set back two days", -48, 3},
        {"the day after the set-back day", 24, 4},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        clock->Advance(step.hoursBefore * 3600.0);
        Run run = Start();
        EXPECT_EQ(run.tracker->TotalUniqueLoginDays(), step.days);
        Play(run, 1, 0.5f);
        const ActivityTrackerPersistenceData saved = OnDisk();
        EXPECT_EQ(saved.totalUniqueLoginDays, step.days);
        // The last login day follows the clock even when it was set back. This is why the day
        // after the set-back is counted as new.
        EXPECT_EQ(saved.lastLoginDateTime.Value(), clock->UTCToday());
    }
}

TEST_F(ActivityTrackerTest, ReportsThePreviousSessionOnceAtTheNextStart) {
    const engine::DateTime firstStart = clock->UTCNow();
    Run first = Start();
    // The default record's session counts as reported.
    EXPECT_TRUE(analytics->reports.empty());
    Play(first, 1, 125.0f);  // one step past the interval: the end is refreshed at +125 s

    clock->Advance(3600.0);
    // The report goes out during the set-up of the next run. Its end is the last refreshed one,
    // 125 seconds after the start, so the hour between the runs is not included.
    Run second = Start();
    ASSERT_EQ(analytics->reports.size(), 1u);
    EXPECT_EQ(analytics->reports[0].start, firstStart);
    EXPECT_EQ(analytics->reports[0].end, firstStart.AddSeconds(125.0));
    EXPECT_EQ(analytics->reports[0].seconds, 125);
    // A session shorter than one interval never clears the flag, so it is not reported.
    Play(second, 2, 1.0f);
    Run third = Start();
    EXPECT_EQ(analytics->reports.size(), 1u);
    Play(third, 1, 0.1f);
    const ActivityTrackerPersistenceData saved = OnDisk();
    EXPECT_TRUE(saved.previousSessionTimeSent);
    // The start time is replaced at each start, even when the session before it was never
    // reported: it lies 0.1 seconds back, at the beginning of the third run.
    EXPECT_EQ(saved.sessionStartTime.Value(), clock->UTCNow().AddSeconds(-0.1));
}

TEST_F(ActivityTrackerTest, WithoutAReceiverTheSessionStillCountsAsReported) {
    Run first = Start();
    // Ten seconds pass the 3-second interval, so the saved session is left waiting to be reported.
    Play(first, 1, 10.0f);
    // The next Start passes this null receiver to the tracker, which must still mark the waiting
    // session as sent.
    analytics = nullptr;
    Run second = Start();
    // No frames are run, so the flag checked below was set by the start itself and not by an
    // update.
    Play(second, 0, 0.0f);
    EXPECT_TRUE(OnDisk().previousSessionTimeSent);
}

TEST_F(ActivityTrackerTest, SessionBookkeepingOffLeavesTheSessionAlone) {
    Run first = Start(false);
    const ActivityTrackerPersistenceData before = OnDisk();
    // Thirty seconds would pass the interval many times over; with tracking off, the stored end
    // must stay as it was and the second start has nothing to report.
    Play(first, 3, 10.0f);
    Run second = Start(false);
    EXPECT_TRUE(analytics->reports.empty());
    EXPECT_EQ(OnDisk().sessionEndTime, before.sessionEndTime);
}

TEST_F(ActivityTrackerTest, LevelAndStageClocksStopWhilePausedAndRoundHalfToEven) {
    auto settings = std::make_shared<ActivityTrackerSystemParameters>();
    Persistence store(folder.Path());
    auto tracker = ActivityTrackerSystem::Create(
        settings, std::make_shared<ActivityTrackerPersistenceController>(store));
    tracker->LevelStarted();
    // LevelStarted was accepted before the set-up, but these 5 seconds are lost; the level does
    // not need starting again afterwards for its clock to run.
    tracker->Update(5.0f);  // before the service set-up nothing accumulates
    EXPECT_EQ(tracker->LevelDuration(), 0);
    EXPECT_THROW((void)tracker->TotalUniqueLoginDays(), std::logic_error);

    tracker->SetHelperSystems(clock, analytics);
    tracker->StageStarted(1);
    tracker->Update(1.0f);
    tracker->PauseLevelTimer(true);
    tracker->Update(10.0f);
    // Only the second before the pause counts; the 10 seconds during it reach neither clock.
    EXPECT_EQ(tracker->LevelDuration(), 1);
    EXPECT_EQ(tracker->StageDuration(), 1);
    tracker->PauseLevelTimer(false);
    // Steps of 1.0 and 1.5 are exact in binary, so the sum is a true half and the rounding rule
    // alone decides: 2.5 gives 2, and 3.5 further down gives 4.
    tracker->Update(1.5f);  // 2.5 s
    EXPECT_EQ(tracker->LevelDuration(), 2);
    // A new stage sets the stage clock back to zero while the level clock runs on.
    tracker->StageStarted(2);
    tracker->Update(1.0f);  // level 3.5 s, stage 1 s
    EXPECT_EQ(tracker->LevelDuration(), 4);
    EXPECT_EQ(tracker->StageDuration(), 1);

    // A quit clears the pause: the next level's clock runs at once.
    tracker->PauseLevelTimer(true);
    tracker->LevelQuit();
    // Starting a level also resets its clock; otherwise the earlier 3.5 seconds would be added to
    // the 2 below.
    tracker->LevelStarted();
    tracker->Update(2.0f);
    EXPECT_EQ(tracker->LevelDuration(), 2);
    // A completed level stops the clocks and keeps their readings.
    tracker->LevelCompleted(true);
    tracker->Update(7.0f);
    EXPECT_EQ(tracker->LevelDuration(), 2);
}

}  // namespace
