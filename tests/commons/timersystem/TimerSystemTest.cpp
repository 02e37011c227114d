// Game-time, real-time and persistent countdowns of the timer service.
#include "commons/timersystem/TimerSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "commons/Exceptions/ArgumentException.h"
#include "commons/timersystem/TimerSystemPersistenceData.h"
#include "engine/services/FakeDeviceClock.h"

namespace korvel::Commons::TimerSystem {
namespace {

using engine::DateTime;
using engine::DateTimeKind;

// The tests move the timer service by hand: Frame adds to a running real time and passes it to
// Update together with a scaled step and a frame number. Plain timers follow the scaled step and
// scale-independent ones the real time, while persistent ones also measure from a start time kept
// in a record. Launch builds a new store and service over the same saved_ data, which plays an app
// restart. The service shares the parameters object with the test, so a changed setting applies
// without a new launch.
class TestParameters final : public ISystemParameters, public ITimerSystemParameters {
public:
    int tickPeriod = 1;
    bool useRealTime = false;
    int TickPeriod() const override { return tickPeriod; }
    bool UseRealTimeForPersistence() const override { return useRealTime; }
};

// Keeps the records in a "save file" that outlives the timer service, as the
// real store does across a restart.
class MemoryRecordStore final : public ITimerSystemPersistenceProvider {
public:
    // Only binds the reference. The saved records become visible after Initialize has copied them.
    explicit MemoryRecordStore(TimerSystemPersistenceData& saved) : saved_(saved) {}
    void Initialize() override { records_ = saved_; }
    // An existing record comes back unchanged and utcNow is ignored, so a timer registered again
    // keeps its first start. The returned reference points into a vector and may dangle after the
    // next insertion or removal.
    PersistentTimerRecord& CreateOrGetPersistentTimerRecord(const std::string& id,
                                                            const DateTime& utcNow) override {
        auto& list = records_.persistentTimersData;
        auto found = std::find_if(list.begin(), list.end(),
                                  [&id](const auto& record) { return record.id == id; });
        if (found != list.end()) {
            return *found;
        }
        list.emplace_back(id, utcNow);
        Save(true);
        return list.back();
    }
    // Saves even when no record matched; the result tells whether one was removed.
    bool TryToRemovePersistentTimerRecord(const std::string& id) override {
        const auto removed = std::erase_if(records_.persistentTimersData,
                                           [&id](const auto& record) { return record.id == id; });
        Save(true);
        return removed > 0;
    }
    // With false the saved copy stays as it is, so such changes are lost in the next Launch.
    void Save(bool writeFile) override {
        if (writeFile) {
            saved_ = records_;
            ++writes;
        }
    }
    int writes = 0;

private:
    TimerSystemPersistenceData& saved_;
    TimerSystemPersistenceData records_;
};

// Stands still until a test assigns now, and gives the same time for UTC and local.
class FixedRealTime final : public Support::IRealTimeProvider {
public:
    DateTime now;
    DateTime UTCNow() const override { return now; }
    DateTime UTCToday() const override { return now.Date(); }
    DateTime LocalNow() const override { return now; }
    DateTime LocalToday() const override { return now.Date(); }
};

class TimerSystemTest : public ::testing::Test {
protected:
    TimerSystemTest() { Launch(); }

    // A fresh service over the same saved records: an app start.
    void Launch() {
        store_ = std::make_shared<MemoryRecordStore>(saved_);
        // Passing realTime_ gives the service its starting point, so the first frame counts only
        // its own step.
        timers_ = TimerSystem::Create(parameters_, store_, device_, realTime_);
    }
    // Update receives the running total of real time, not the step. The frame number is raised
    // before use, so the first frame is number 1.
    void Frame(float scaled, float real) {
        realTime_ += real;
        timers_->Update(FrameTime{scaled, realTime_, ++frame_});
    }
    void Frame(float dt) { Frame(dt, dt); }

    std::shared_ptr<TestParameters> parameters_ = std::make_shared<TestParameters>();
    std::shared_ptr<engine::FakeDeviceClock> device_ = std::make_shared<engine::FakeDeviceClock>(
        DateTime::FromParts(2024, 6, 1, 8, 0, 0, DateTimeKind::Utc));
    TimerSystemPersistenceData saved_;
    std::shared_ptr<MemoryRecordStore> store_;
    std::unique_ptr<TimerSystem> timers_;
    // Starts above zero, so a service that measured from zero would count five seconds too many in
    // its first frame.
    double realTime_ = 5.0;
    int frame_ = 0;
    std::vector<std::string> calls_;
};

TEST_F(TimerSystemTest, WholeSecondReportsCountDownAndTheEndComesOnce) {
    std::vector<float> game, halfGame, persistent;
    int ends = 0;
    timers_->RegisterTimer(
        3.0f, [&](const std::string&) { ++ends; }, nullptr,
        [&](const std::string&, float s) { game.push_back(s); });
    timers_->RegisterTimer(3.5f, nullptr, nullptr,
                           [&](const std::string&, float s) { halfGame.push_back(s); });
    timers_->RegisterPersistentTimer(
        3.5f, nullptr, nullptr, [&](const std::string&, float s) { persistent.push_back(s); }, true,
        true);
    // Eight steps of 0.5 s make 4 s, which is past the end of all three timers. The 3 s timer does
    // not report its starting value, while the 3.5 s game timer passes 3.0 in its first step and
    // does.
    for (int i = 0; i < 8; ++i) {
        Frame(0.5f);
    }
    EXPECT_EQ(game, (std::vector<float>{2, 1, 0}));
    EXPECT_EQ(halfGame, (std::vector<float>{3, 2, 1, 0}));
    EXPECT_EQ(persistent, (std::vector<float>{2, 1, 0}));
    EXPECT_EQ(ends, 1);
}

TEST_F(TimerSystemTest, EmptyAndNegativeDurationsEndInTheNextUpdate) {
    // Registering never calls back, not even for a duration that is already over. The end comes
    // with the next Update, for which a step of zero is enough.
    for (float duration : {0.0f, -2.0f}) {
        SCOPED_TRACE(duration);
        int ends = 0;
        timers_->RegisterTimer(duration, [&](const std::string&) { ++ends; });
        EXPECT_EQ(ends, 0);
        Frame(0.0f);
        EXPECT_EQ(ends, 1);
        Frame(1.0f);
        EXPECT_EQ(ends, 1);
    }
}

TEST_F(TimerSystemTest, ProgressFollowsTheTickPeriod) {
    for (int tick : {1, 3}) {
        SCOPED_TRACE(tick);
        parameters_->tickPeriod = tick;
        std::vector<std::pair<int, float>> reports;
        const auto id = timers_->RegisterTimer(
            10.0f, nullptr, [&](const std::string&, float p) { reports.emplace_back(frame_, p); });
        // The number of the first frame after registering, so that the nth frame should report n
        // tenths of the 10 s.
        const int first = frame_ + 1;
        for (int i = 0; i < 6; ++i) {
            Frame(1.0f);
        }
        ASSERT_FALSE(reports.empty());
        for (const auto& [frame, progress] : reports) {
            EXPECT_EQ(frame % tick, 0);
            EXPECT_FLOAT_EQ(progress, float(frame - first + 1) / 10.0f);
        }
        // The second round covers frames 7 to 12. Only 9 and 12 are multiples of 3, which gives
        // two reports with 0.3 and 0.6.
        EXPECT_EQ(reports.size(), tick == 1 ? 6u : 2u);
        // The progress callback refers to this round's reports, so the timer has to be gone before
        // the vector is.
        timers_->CancelTimer(id);
    }
}

TEST_F(TimerSystemTest, TimeScaleZeroStopsOnlyGameTime) {
    // Both variables receive the reported progress, the share already done: 0.5 s of 2 s gives
    // 0.25.
    float gameLeft = 0, realLeft = 0;
    int gameEnds = 0, realEnds = 0;
    timers_->RegisterTimer(
        2.0f, [&](const std::string&) { ++gameEnds; },
        [&](const std::string&, float p) { gameLeft = p; });
    timers_->RegisterScaleIndependentTimer(
        2.0f, [&](const std::string&) { ++realEnds; },
        [&](const std::string&, float p) { realLeft = p; });
    const auto persistent =
        timers_->RegisterPersistentTimer(60.0f, nullptr, nullptr, nullptr, true, false);
    Frame(0.0f, 0.5f);
    EXPECT_FLOAT_EQ(gameLeft, 0.0f);
    EXPECT_FLOAT_EQ(realLeft, 0.25f);
    Frame(0.0f, 40.0f);  // an app pause: all of it counted in one step
    EXPECT_EQ(gameEnds, 0);
    EXPECT_EQ(realEnds, 1);
    // The persistent timer follows real time as well: 60 s less 0.5 s and 40 s leaves 19.5 s.
    EXPECT_FLOAT_EQ(timers_->GetRemainingTimeOfPersistentTimer(persistent), 19.5f);
}

TEST_F(TimerSystemTest, CancelledAndPausedCountdowns) {
    int calls = 0;
    auto count = [&](const std::string&, float) { ++calls; };
    // End, progress and seconds callbacks all raise the same counter, so a late call of any kind
    // would show.
    const auto cancelled = timers_->RegisterTimer(
        1.0f, [&](const std::string&) { ++calls; }, count, count);
    const auto pausedThenCancelled = timers_->RegisterScaleIndependentTimer(
        1.0f, [&](const std::string&) { ++calls; }, count, count);
    timers_->PauseTimer(pausedThenCancelled);
    Frame(0.1f);
    // Taken after one frame, because the running timer may already have reported by then.
    const int before = calls;
    timers_->CancelTimer(cancelled);
    timers_->CancelTimer(pausedThenCancelled);
    // An unknown or empty id is accepted without an error.
    timers_->CancelTimer("no such id");
    timers_->CancelTimer("");
    // Twenty steps of 0.1 s are twice the timers' duration, so an end that was still pending would
    // have come.
    for (int i = 0; i < 20; ++i) {
        Frame(0.1f);
    }
    EXPECT_EQ(calls, before);

    bool ended = false;
    const auto resumed = timers_->RegisterTimer(0.5f, [&](const std::string&) { ended = true; });
    timers_->PauseTimer(resumed);
    // This step is longer than the whole timer, yet paused time is not counted.
    Frame(1.0f);
    EXPECT_FALSE(ended);
    timers_->ResumeTimer(resumed);
    Frame(1.0f);
    EXPECT_TRUE(ended);
}

TEST_F(TimerSystemTest, PersistentCountdownGoesOnAcrossARestart) {
    timers_->RegisterPersistentTimer("lives", 100.0f, nullptr, nullptr, nullptr, true, false);
    Frame(10.0f);
    EXPECT_FLOAT_EQ(timers_->GetRemainingTimeOfPersistentTimer("lives"), 90.0f);

    device_->Advance(30.0);  // the app is closed for 30 seconds
    Launch();
    // The record is saved, but this service has no timer for the id until it is registered again,
    // and -1 stands for that.
    EXPECT_EQ(timers_->GetRemainingTimeOfPersistentTimer("lives"), -1.0f);
    int ends = 0;
    timers_->RegisterPersistentTimer(
        "lives", 100.0f, [&](const std::string&) { ++ends; }, nullptr, nullptr, false, false);
    // The saved start is 30 s old on the device clock, which leaves 70 of 100 s. The 10 s of
    // frames before the restart never moved that clock.
    EXPECT_FLOAT_EQ(timers_->GetRemainingTimeOfPersistentTimer("lives"), 70.0f);

    // A new duration for the same id keeps the saved start.
    timers_->RegisterPersistentTimer("lives", 40.0f, nullptr, nullptr, nullptr, false, false);
    // Against the same start 40 s less 30 s leaves 10 s. This call passes no end callback, and the
    // one from the previous registration still fires below.
    EXPECT_FLOAT_EQ(timers_->GetRemainingTimeOfPersistentTimer("lives"), 10.0f);

    // Ended without removal: listed with 0, record kept, revived by a new registration.
    Frame(10.0f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(timers_->GetRemainingTimeOfPersistentTimer("lives"), 0.0f);
    EXPECT_EQ(saved_.persistentTimersData.size(), 1u);
    // With true as the fifth argument the countdown begins afresh with its full 50 s, where false
    // above kept the saved start.
    timers_->RegisterPersistentTimer("lives", 50.0f, nullptr, nullptr, nullptr, true, false);
    EXPECT_FLOAT_EQ(timers_->GetRemainingTimeOfPersistentTimer("lives"), 50.0f);
}

TEST_F(TimerSystemTest, PersistentCountdownMeasuresAgainstTheTrustedClock) {
    parameters_->useRealTime = true;
    auto trusted = std::make_shared<FixedRealTime>();
    trusted->now = DateTime::FromParts(2024, 6, 1, 12, 0, 0, DateTimeKind::Utc);
    timers_->SetRealTimeProvider(trusted);
    timers_->RegisterPersistentTimer("offer", 3600.0f, nullptr, nullptr, nullptr, true, true);
    // The record's start is taken from the trusted clock, which is four hours ahead of the device
    // clock here.
    EXPECT_EQ(saved_.persistentTimersData.at(0).startTime.binaryValue, trusted->now.ToBinary());

    // The player moves the device clock a day ahead while the game is closed;
    // only 20 minutes pass on the trusted clock.
    device_->SetUtcNow(device_->UtcNow().AddSeconds(86400.0));
    trusted->now = trusted->now.AddSeconds(1200.0);
    Launch();
    // Launch builds a service without a provider, so it has to be set again before registering, or
    // the device clock would be used.
    timers_->SetRealTimeProvider(trusted);
    timers_->RegisterPersistentTimer("offer", 3600.0f, nullptr, nullptr, nullptr, false, true);
    // 1200 of 3600 s have passed on the trusted clock. Measured on the device clock, the offer
    // would have run out.
    EXPECT_FLOAT_EQ(timers_->GetRemainingTimeOfPersistentTimer("offer"), 2400.0f);

    timers_->CancelTimer("offer");
    Frame(0.1f);
    EXPECT_EQ(timers_->GetRemainingTimeOfPersistentTimer("offer"), -1.0f);
    // Cancelling takes the saved record away too, so the timer does not come back after a restart.
    EXPECT_TRUE(saved_.persistentTimersData.empty());
}

TEST_F(TimerSystemTest, PersistentTimeFallsBackToTheDeviceClockWithoutProvider) {
    parameters_->useRealTime = true;
    // The setting asks for real time, but no provider has been set.
    timers_->RegisterPersistentTimer("x", 10.0f, nullptr, nullptr, nullptr, true, true);
    EXPECT_EQ(saved_.persistentTimersData.at(0).startTime.binaryValue,
              device_->UtcNow().ToBinary());
}

TEST_F(TimerSystemTest, RejectsSettingsAndCountdownsThatCannotWork) {
    // The fixture's service shares this object, so no frame is run after this change.
    parameters_->tickPeriod = 0;
    EXPECT_THROW(TimerSystem::Create(parameters_, store_, device_, 0.0),
                 ArgumentOutOfRangeException);
    EXPECT_THROW(TimerSystem::Create(nullptr, store_, device_, 0.0), ArgumentNullException);
    auto progress = [](const std::string&, float) {};
    // Progress is a share of the duration, which has no meaning unless the duration is above zero.
    // Without a progress callback such durations are accepted, as tested above.
    EXPECT_THROW(timers_->RegisterTimer(0.0f, nullptr, progress), std::invalid_argument);
    EXPECT_THROW(timers_->RegisterScaleIndependentTimer(-1.0f, nullptr, progress),
                 std::invalid_argument);
    // NaN is refused even without a progress callback.
    EXPECT_THROW(timers_->RegisterTimer(std::nanf(""), nullptr), std::invalid_argument);
}

TEST(TimerSystemIdTest, IdsAreLowerCaseGuidTexts) {
    const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    const auto a = TimerSystem::GetUniqueID();
    // regex_match has to cover the whole text, so braces or upper-case digits would fail.
    EXPECT_TRUE(std::regex_match(a, guid)) << a;
    EXPECT_NE(a, TimerSystem::GetUniqueID());
}

}  // namespace
}  // namespace korvel::Commons::TimerSystem
