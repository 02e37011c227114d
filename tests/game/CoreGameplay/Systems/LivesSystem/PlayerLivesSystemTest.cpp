// Player lives: losing, refilling over time and across restarts, pauses, infinite periods,
// purchases, videos and bad settings.
#include "game/CoreGameplay/Systems/LivesSystem/PlayerLivesSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

#include "commons/Exceptions/ArgumentException.h"
#include "commons/support/RealTimeSupportParameters.h"
#include "commons/support/RealTimeSupportSystem.h"
#include "commons/support/SupportSystem.h"
#include "commons/timersystem/ITimerSystemParameters.h"
#include "commons/timersystem/TimerSystem.h"
#include "commons/timersystem/TimerSystemPersistenceData.h"
#include "engine/serialization/JsonFieldReader.h"
#include "engine/services/DesktopReachabilityService.h"
#include "engine/services/FakeDeviceClock.h"
#include "engine/services/FakeHttpService.h"
#include "tests/game/support/TempFolder.h"

namespace korvel::Plovets::CoreGameplay::Systems::LivesSystem {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
namespace Timers = korvel::Commons::TimerSystem;
using korvel::Commons::LocalNotifications::NotificationType;

// Drives the real lives system, timer service, trusted clock and save store, with in-memory fakes
// around them for the wallet, videos, notifications, analytics, level index and views. Launch
// wires all of this together as an app start would, and Restart repeats it over the same save
// folder. Time moves only when a test asks: Elapse advances the device clock and the real-time
// counter together, and Frame lets the timer service see the result. Tests then act through the
// lives system and compare its counts and countdowns with what the fakes recorded. Table-driven
// tests reuse one system for all their cases, so each case first tops lives up to the maximum of
// 5.
class TimerParameters final : public korvel::Commons::ISystemParameters,
                              public Timers::ITimerSystemParameters {
public:
    int TickPeriod() const override { return 1; }
    bool UseRealTimeForPersistence() const override { return true; }
};

// Timer records kept in memory for the run.
class MemoryTimerRecords final : public Timers::ITimerSystemPersistenceProvider {
public:
    void Initialize() override {}
    // Looks the id up first, so asking twice gives the same record with its original start time;
    // utcNow matters only when the id is new.
    Timers::PersistentTimerRecord& CreateOrGetPersistentTimerRecord(
        const std::string& id, const DateTime& utcNow) override {
        auto& list = records_.persistentTimersData;
        auto found = std::find_if(list.begin(), list.end(),
                                  [&id](const auto& record) { return record.id == id; });
        if (found != list.end()) {
            return *found;
        }
        list.emplace_back(id, utcNow);
        return list.back();
    }
    bool TryToRemovePersistentTimerRecord(const std::string& id) override {
        return std::erase_if(records_.persistentTimersData,
                             [&id](const auto& record) { return record.id == id; }) > 0;
    }
    void Save(bool) override {}

private:
    // Lives as long as the provider, and Launch makes a new provider each time. Timer records are
    // therefore gone after a restart, and whatever the lives system restores has to come from its
    // own save data.
    Timers::TimerSystemPersistenceData records_;
};

class FakeWallet final : public korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem {
public:
    // Reports the shortfall as well as the answer: with 40 coins and a cost of 50, missing becomes
    // 10 and the result is false. When the balance is enough, missing is 0.
    bool CanAffordCurrencyAmount(const std::string& id, int cost, int& missing) const override {
        const int balance = balances.at(id);
        missing = std::max(0, cost - balance);
        return balance >= cost;
    }
    // Returns the new balance, held at zero or above, so taking too much empties the wallet
    // instead of making it negative.
    int RemoveCurrency(const std::string& id, int amount, bool) override {
        return balances.at(id) = std::max(0, balances.at(id) - amount);
    }
    int GetCurrencyBalance(const std::string& id) const override { return balances.at(id); }
    int AddCurrency(const std::string& id, int amount, bool) override {
        return balances.at(id) = std::max(0, balances.at(id) + amount);
    }
    // Lookups in the methods use at(), which throws std::out_of_range for an id that is not listed
    // here. A currency id other than "coin" would thus fail a test loudly instead of counting as
    // zero.
    std::map<std::string, int> balances{{"coin", 0}};
};

// Keeps the completion callback instead of calling it, so a test decides when the video ends and
// whether it was watched. A second request replaces the waiting callback, so answer the first one
// before asking again.
class FakeVideos final : public korvel::Commons::Monetization::IRVSystem {
public:
    void WatchRewardedVideo(korvel::Commons::Monetization::RVType type,
                            std::function<void(bool)> onDone) override {
        requested.push_back(type);
        pending = std::move(onDone);
    }
    std::vector<korvel::Commons::Monetization::RVType> requested;
    std::function<void(bool)> pending;
};

// Keeps two views of the same traffic: scheduled holds what is still due, one entry per type,
// while calls keeps the order and also shows cancels that had nothing to remove.
class FakeNotifications final : public korvel::Commons::LocalNotifications::INotificationSystem {
public:
    void AskForPermissionIfApplicable() override {}
    void ScheduleNotification(NotificationType type, float span) override {
        scheduled[type] = span;
        calls.push_back("schedule " + std::to_string(static_cast<int>(type)));
    }
    void CancelNotification(NotificationType type) override {
        scheduled.erase(type);
        calls.push_back("cancel " + std::to_string(static_cast<int>(type)));
    }
    std::map<NotificationType, float> scheduled;
    std::vector<std::string> calls;
};

class FakeAnalytics final : public ILivesSystemAnalytics {
public:
    void RunOutOfLives() override { ++runOut; }
    void RefillAllLives() override { ++refills; }
    int runOut = 0;
    int refills = 0;
};

// Starts at 5, above the activation index of 1 used in the tests below, so lives can be lost and
// granted unless a test lowers it.
class FakeLevelIndex final : public LevelManagers::ILevelIndexProvider {
public:
    int LevelIndex() const override { return index; }
    void RequestStandardLevelIndexIncrease() override { ++index; }
    int index = 5;
};

// Plays three roles at once, and Launch passes the same instance for each. It outlives restarts,
// so its lists hold the notices from before and after one.
class RecordingViews final : public UI::Elements::PlayerLives::IPlayerLivesView,
                             public UI::Elements::PlayerLives::ILifeLossWarningUI,
                             public ILifeTimerListener {
public:
    void ShowPopup() override {}
    void PlayerLivesUpdated() override { ++updates; }
    void SetPlayerLivesSystem(IPlayerLivesSystem&) override { installed = true; }
    void RewardedVideoWatched(bool success) override { videoAnswers.push_back(success); }
    void ShowLifeLossWarningPopup(bool quitWithoutPopup) override {
        warnings.push_back(quitWithoutPopup);
    }
    void OnRemainingTimeUpdatedForNextHealth(int seconds) override { refill.push_back(seconds); }
    void OnInfiniteLivesStateUpdated(bool active) override { infiniteStates.push_back(active); }
    void OnInfiniteLivesTimeUpdated(int seconds) override { infiniteTimes.push_back(seconds); }

    int updates = 0;
    bool installed = false;
    std::vector<bool> videoAnswers, warnings, infiniteStates;
    std::vector<int> refill, infiniteTimes;
};

// Seconds needed for one life. Expected values are written in terms of it, so 2.5 periods mean 250
// s: two lives and 50 s left to wait.
constexpr int Period = 100;

// Returns a new object on each call, so a test can spoil its copy without touching the settings
// the fixture uses. The infinite period has its own timer id because records are found by id.
std::shared_ptr<PlayerLivesSystemParameters> TestSettings() {
    auto settings = std::make_shared<PlayerLivesSystemParameters>();
    settings->maxLives = 5;
    settings->requiredTimeToRefillOneLife = Period;
    settings->oneLifeCost = 50;
    settings->allLivesCost = 120;
    settings->infiniteLivesSettings.timerId = "Infinite";
    return settings;
}

class PlayerLivesTest : public ::testing::Test {
protected:
    // Launching here is fine because the member initializers below have already run; Launch needs
    // the folder, clocks and fakes to exist.
    PlayerLivesTest() { Launch(); }

    // An app start over the save folder: a fresh store, timer service and trusted clock.
    // webTime: the web time service's answer; none means offline (device clock).
    void Launch(std::optional<DateTime> webTime = std::nullopt) {
        store_ = std::make_unique<korvel::Commons::Persistence>(folder_.Path());
        timers_ = std::make_shared<Timers::TimerSystem>(std::make_shared<TimerParameters>(),
                                                        std::make_shared<MemoryTimerRecords>(),
                                                        device_, realTime_);
        // Must be set before Init, since it decides whether the clock can ask the web services or
        // has to rely on the device.
        reachability_->SetReachable(webTime.has_value());
        clock_ = std::make_shared<korvel::Commons::Support::RealTimeSupportSystem>(
            http_, reachability_, device_);
        auto hosts = std::make_shared<korvel::Commons::Support::RealTimeSupportParameters>();
        hosts->TimeServiceHosts = {"time-one.test", "time-two.test"};
        clock_->SetParameters(hosts);
        clock_->Init([](korvel::Commons::Support::ISupportSystem&) {});
        if (webTime) {
            // The HTTP fake is shared by all launches, so its list may hold older requests.
            // Counting back two from the end picks the first of the newest pair, one for each of
            // the two hosts.
            http_->Requests()
                .at(http_->Requests().size() - 2)
                ->Answer(R"({"datetime":")" + webTime->ToIsoString() + R"("})");
            // Gives the clock a frame after the answer and before the lives system starts, because
            // the time spent closed is worked out during start-up and must use the web time.
            korvel::Commons::Support::SupportSystem::OnUpdateFrame.Raise(0.0f);
        }
        timers_->SetRealTimeProvider(clock_);
        lives_ = PlayerLivesSystem::Create();
        // Views and listener are attached before Initialize, so notices sent during start-up reach
        // them too.
        lives_->SetPlayerLivesView(views_);
        lives_->SetLifeLossWarningUI(views_);
        lives_->RegisterLifeTimeListeners(views_);
        lives_->Initialize(settings_, wallet_, videos_, timers_, clock_, notifications_, analytics_,
                           levelIndex_, *store_);
    }
    // Quits, keeps the app closed while the device clock moves on, and starts again.
    void Restart(double closedSeconds, bool webTimeUnmoved = false) {
        // Has to come before the reset and the new Launch: the next start reads the folder, so
        // anything not written by now is lost.
        store_->SaveOnPauseOrQuit();
        // Taken before the device clock jumps. With webTimeUnmoved this becomes the web answer, so
        // the device claims that closedSeconds went by while the web claims none did.
        const DateTime trueNow = device_->UtcNow();
        // Released before Launch replaces the store that this system was initialized with.
        lives_.reset();
        device_->SetUtcNow(device_->UtcNow().AddSeconds(closedSeconds));
        Launch(webTimeUnmoved ? std::optional<DateTime>(trueNow) : std::nullopt);
    }
    // Frames of one second of real time.
    void Play(int seconds) {
        // One frame per second lets whole-second notices and several refills in a row happen as in
        // play; a single large step would skip the values in between.
        for (int i = 0; i < seconds; ++i) {
            Elapse(1.0);
            Frame();
        }
    }
    // Moves both clocks but runs no frame. Used alone, it stands for time that passes while the
    // app is paused.
    void Elapse(double seconds) {
        device_->Advance(seconds);
        realTime_ += seconds;
    }
    // Passes the current real time with a rising frame number. Without a preceding Elapse, the
    // timers see a new frame in which no time has passed.
    void Frame() { timers_->Update(Timers::FrameTime{0.0f, realTime_, ++frame_}); }
    // Reports failed results without starting a level, as the result alone is what costs the life.
    // Zero times is allowed and does nothing.
    void Fail(int times = 1) {
        for (int i = 0; i < times; ++i) {
            lives_->LevelResulting({false, 0.0f});
        }
    }

    game_test::TempFolder folder_;
    std::shared_ptr<engine::FakeDeviceClock> device_ = std::make_shared<engine::FakeDeviceClock>(
        DateTime::FromParts(2025, 2, 10, 9, 0, 0, DateTimeKind::Utc));
    std::shared_ptr<engine::FakeHttpService> http_ = std::make_shared<engine::FakeHttpService>();
    std::shared_ptr<engine::DesktopReachabilityService> reachability_ =
        std::make_shared<engine::DesktopReachabilityService>(false);
    std::shared_ptr<PlayerLivesSystemParameters> settings_ = TestSettings();
    std::shared_ptr<FakeWallet> wallet_ = std::make_shared<FakeWallet>();
    std::shared_ptr<FakeVideos> videos_ = std::make_shared<FakeVideos>();
    std::shared_ptr<FakeNotifications> notifications_ = std::make_shared<FakeNotifications>();
    std::shared_ptr<FakeAnalytics> analytics_ = std::make_shared<FakeAnalytics>();
    std::shared_ptr<FakeLevelIndex> levelIndex_ = std::make_shared<FakeLevelIndex>();
    std::shared_ptr<RecordingViews> views_ = std::make_shared<RecordingViews>();
    // Seconds on the real-time counter. Restart leaves it alone, so time spent closed shows only
    // on the device clock.
    double realTime_ = 10.0;
    int frame_ = 0;
    std::unique_ptr<korvel::Commons::Persistence> store_;
    std::shared_ptr<Timers::TimerSystem> timers_;
    std::shared_ptr<korvel::Commons::Support::RealTimeSupportSystem> clock_;
    std::shared_ptr<PlayerLivesSystem> lives_;
};

TEST_F(PlayerLivesTest, FirstLaunchIsFullWithNothingRunningAndIsSaved) {
    EXPECT_EQ(lives_->CurrentLives(), 5);
    EXPECT_EQ(lives_->TimerState(), LifeTimer::State::Off);
    // -1 means that no countdown is running; zero would read as one that has just ended.
    EXPECT_EQ(lives_->TimerRemainingSeconds(), -1.0f);
    EXPECT_FALSE(lives_->InfiniteLivesModeActive());
    EXPECT_TRUE(views_->installed);

    store_->SaveOnPauseOrQuit();
    // A second store over the same folder proves that the data was written out and not merely held
    // in memory.
    korvel::Commons::Persistence reopened(folder_.Path());
    auto saved = reopened.GetData(LivesSystemPersistenceController::PersistenceKey,
                                  std::shared_ptr<PlayerLivesPersistenceData>());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Lives, 5);
    EXPECT_EQ(saved->InfiniteLivesDuration, 0);
    // With no infinite period yet, the start time is midnight of the current day minus 99 days.
    // From 10 February 2025, 09:00, that is 3 November 2024, 00:00.
    EXPECT_EQ(saved->InfiniteLivesTimerStartTime.Value(),
              device_->UtcNow().Date().AddSeconds(-99.0 * 86400.0));
}

TEST_F(PlayerLivesTest, OnlyAFailureOnAnActiveLevelOutsideAnInfinitePeriodCostsALife) {
    const struct {
        const char* name;
        int levelIndex;
        bool infinite;
        bool success;
        int expected;
    } cases[] = {
        {"failed", 5, false, false, 4},
        {"won", 5, false, true, 5},
        {"failed during an infinite period", 5, true, false, 5},
        {"failed on level number 1", 0, false, false, 5},
        {"failed on the activation level", 1, false, false, 4},
    };
    for (const auto& c : cases) {
        // The top-up comes before the level index changes, because a grant below the activation
        // level would be ignored.
        lives_->AddLives(5);
        if (c.infinite) {
            lives_->StartInfiniteLivesMode(600);
        }
        levelIndex_->index = c.levelIndex;
        lives_->LevelResulting({c.success, 0.0f});
        EXPECT_EQ(lives_->CurrentLives(), c.expected) << c.name;
        lives_->AddLives(1);  // before the activation level grants change nothing either
        // The comparison adds 1 from index 1 upwards, and the cap holds the sum at 5: a failure
        // gives 4 + 1 = 5, while a win stays at 5 instead of reaching 6.
        EXPECT_EQ(lives_->CurrentLives(), std::min(5, c.expected + (c.levelIndex >= 1))) << c.name;
        levelIndex_->index = 5;
        // One second more than the infinite period, so it cannot leak into the next case. It also
        // covers six refills, so a lost life is back and its countdown is over.
        Play(601);
    }
}

TEST_F(PlayerLivesTest, LeavingALevelStillBeingPlayedCostsALifeOutsideAnInfinitePeriod) {
    const struct {
        const char* name;
        int levelIndex;
        bool infinite;
        bool ended;
        int expected;
    } cases[] = {
        {"left while playing", 5, false, false, 4},
        {"left during an infinite period", 5, true, false, 5},
        {"left after the level ended", 5, false, true, 5},
        {"left on level number 1", 0, false, false, 5},
    };
    for (const auto& c : cases) {
        lives_->AddLives(5);
        if (c.infinite) {
            lives_->StartInfiniteLivesMode(600);
        }
        levelIndex_->index = c.levelIndex;
        lives_->LevelStarted();
        if (c.ended) {
            // The result closes the level, so the quit that follows is no longer leaving a level
            // in play and costs nothing.
            lives_->LevelResulting({true, 0.0f});
        }
        lives_->PlayerQuitLevel();
        EXPECT_EQ(lives_->CurrentLives(), c.expected) << c.name;
        // The first quit ends the level as well. Calling it again without another LevelStarted
        // must not take a second life.
        lives_->PlayerQuitLevel();
        EXPECT_EQ(lives_->CurrentLives(), c.expected) << c.name << ": a second quit is free";
        levelIndex_->index = 5;
        Play(601);
    }
}

TEST_F(PlayerLivesTest, LostLivesComeBackOnePerPeriodAndTheRefillStopsWhenFull) {
    std::vector<int> announced;
    lives_->OnPlayerLivesUpdated.Subscribe([&](int lives) { announced.push_back(lives); });
    Fail(2);
    EXPECT_EQ(lives_->TimerState(), LifeTimer::State::GeneratingLife);
    EXPECT_EQ(lives_->TimerRemainingSeconds(), Period);
    EXPECT_EQ(views_->refill.front(), Period);

    // Both lives were lost at the same moment, yet they return one after the other: the first at
    // 100 s, the second at 200 s. The countdown has to start again by itself after the first.
    Play(Period);
    EXPECT_EQ(lives_->CurrentLives(), 4);
    EXPECT_EQ(lives_->TimerState(), LifeTimer::State::GeneratingLife);
    Play(Period);
    EXPECT_EQ(lives_->CurrentLives(), 5);
    EXPECT_EQ(lives_->TimerState(), LifeTimer::State::Off);
    EXPECT_EQ(lives_->TimerRemainingSeconds(), -1.0f);
    // Two losses and two refills, each announced with the new count. The matching four view
    // updates also show that start-up on a full count sends none.
    EXPECT_EQ(announced, (std::vector<int>{4, 3, 4, 5}));
    EXPECT_EQ(views_->updates, 4);
    // Whole-second notices count down between the periods.
    EXPECT_NE(std::find(views_->refill.begin(), views_->refill.end(), 42), views_->refill.end());
}

TEST_F(PlayerLivesTest, RunningOutIsReportedOnceAndUnchangedCountsNotifyNobody) {
    Fail(5);
    EXPECT_EQ(lives_->CurrentLives(), 0);
    EXPECT_EQ(analytics_->runOut, 1);
    const int updates = views_->updates;
    // At zero there is nothing left to lose, so the count stays the same and neither the views nor
    // the running-out report may fire again.
    Fail();
    lives_->AddLives(0);
    EXPECT_EQ(views_->updates, updates);
    EXPECT_EQ(analytics_->runOut, 1);
}

TEST_F(PlayerLivesTest, ARestartHandsOutTheLivesEarnedWhileClosedByTheTrustedClock) {
    const struct {
        const char* name;
        double closed;
        bool webTimeUnmoved;  // the web time service says no time passed
        int lives;
        float remaining;
    } cases[] = {
        {"2.5 periods, device clock", 2.5 * Period, false, 4, Period / 2.0f},
        {"long enough to fill up", 20.0 * Period, false, 5, -1.0f},
        {"device clock moved but web time did not", 2.5 * Period, true, 2, Period},
    };
    // Each case closes the app with 2 lives. After 250 s two more are earned and 50 s remain; 2000
    // s would earn twenty, but the cap stops at 5 and turns the countdown off. When the web time
    // has not moved, nothing is earned and the full 100 s remain.
    for (const auto& c : cases) {
        lives_->AddLives(5);
        Fail(3);
        Restart(c.closed, c.webTimeUnmoved);
        EXPECT_EQ(lives_->CurrentLives(), c.lives) << c.name;
        EXPECT_FLOAT_EQ(lives_->TimerRemainingSeconds(), c.remaining) << c.name;
        EXPECT_EQ(lives_->TimerState(),
                  c.remaining < 0 ? LifeTimer::State::Off : LifeTimer::State::GeneratingLife)
            << c.name;
    }
}

TEST_F(PlayerLivesTest, TimeInPauseIsCountedOnce) {
    const struct {
        const char* name;
        double paused;
        int lives;
        float remaining;
    } cases[] = {
        // The running countdown gives one life, the 150 s beyond it one more.
        {"2.5 periods", 2.5 * Period, 3, Period / 2.0f},
        {"shorter than the countdown", 30.0, 1, Period - 31.0f},
    };
    for (const auto& c : cases) {
        lives_->AddLives(5);
        // A full period at full lives lets any countdown left from the previous case run out, so
        // the failures below start a new one from 100.
        Play(Period + 1);
        Fail(4);
        Play(1);
        lives_->OnApplicationPause(true, realTime_);
        Elapse(c.paused);
        lives_->OnApplicationPause(false, realTime_);
        // This frame shows the timer service the whole pause at once, after the resume has already
        // dealt with it. Counting it in both places would hand out too many lives or cut the
        // countdown short. For the short pause, 1 s of play and 30 s away leave 69.
        Frame();
        EXPECT_EQ(lives_->CurrentLives(), c.lives) << c.name;
        EXPECT_NEAR(lives_->TimerRemainingSeconds(), c.remaining, 1.0f) << c.name;
    }
}

TEST_F(PlayerLivesTest, PausingSchedulesTheLivesFullNoticeAndResumingCancelsIt) {
    Fail(3);
    Play(Period / 2);
    EXPECT_EQ(lives_->CurrentLives(), 2);
    lives_->OnApplicationPause(true, realTime_);
    ASSERT_EQ(notifications_->scheduled.count(NotificationType::LivesFull), 1u);
    // Three lives are missing and the current one is half done: 50 s for it and 100 s for each of
    // the other two make 250.
    EXPECT_FLOAT_EQ(notifications_->scheduled[NotificationType::LivesFull],
                    Period / 2.0f + 2.0f * Period);
    lives_->OnApplicationPause(false, realTime_);
    EXPECT_TRUE(notifications_->scheduled.empty());
}

TEST_F(PlayerLivesTest, TheLivesFullNoticeIsOnlyScheduledWhileLivesAreMissing) {
    const std::string schedule =
        "schedule " + std::to_string(static_cast<int>(NotificationType::LivesFull));
    const std::string cancel =
        "cancel " + std::to_string(static_cast<int>(NotificationType::LivesFull));
    const struct {
        const char* name;
        int lost;
        std::vector<std::string> calls;
    } cases[] = {
        {"full", 0, {cancel}},
        {"one missing", 1, {schedule, cancel}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lives_->AddLives(5);
        Fail(c.lost);
        notifications_->calls.clear();
        // Resuming cancels even when nothing was scheduled, which is why the full case still
        // records one call. The calls list shows this, while the map of due notices would look the
        // same either way.
        lives_->OnApplicationPause(true, realTime_);
        lives_->OnApplicationPause(false, realTime_);
        EXPECT_EQ(notifications_->calls, c.calls);
    }
}

TEST_F(PlayerLivesTest, InfinitePeriodsRefillExtendEndAndSurviveARestart) {
    Fail(2);
    // Starting an infinite period also fills the count, from 3 to 5 here.
    lives_->StartInfiniteLivesMode(600);
    EXPECT_EQ(lives_->CurrentLives(), 5);
    EXPECT_TRUE(lives_->InfiniteLivesModeActive());
    EXPECT_FLOAT_EQ(lives_->InfiniteLivesTime(), 600.0f);
    lives_->PlayerAttemptedToQuitLevel();

    Play(300);
    lives_->StartInfiniteLivesMode(600);
    // A second start adds to the time left instead of replacing it: 300 s remain of the first 600,
    // and 600 more make 900.
    EXPECT_FLOAT_EQ(lives_->InfiniteLivesTime(), 900.0f);
    EXPECT_EQ(views_->infiniteTimes.back(), 900);

    Play(100);
    // The infinite period keeps running while the app is closed: 900 less 100 s of play and 200 s
    // closed leaves 600.
    Restart(200.0);
    EXPECT_TRUE(lives_->InfiniteLivesModeActive());
    EXPECT_FLOAT_EQ(lives_->InfiniteLivesTime(), 600.0f);
    Play(600);
    EXPECT_FALSE(lives_->InfiniteLivesModeActive());
    EXPECT_EQ(views_->infiniteStates.back(), false);
    lives_->PlayerAttemptedToQuitLevel();
    // The first quit attempt came during the infinite period and could leave without a popup; the
    // second came after it ended and could not. Both are listed because the views survive the
    // restart.
    EXPECT_EQ(views_->warnings, (std::vector<bool>{true, false}));
}

TEST_F(PlayerLivesTest, PurchasesTakeCoinsOnlyWhenLivesAreMissingAndAffordable) {
    std::vector<std::pair<int, bool>> answers;
    auto record = [&](int amount, bool success) { answers.emplace_back(amount, success); };
    wallet_->balances["coin"] = 500;
    lives_->PurchaseOneLife(record);  // full
    Fail(1);
    wallet_->balances["coin"] = 40;
    lives_->PurchaseOneLife(record);  // too few coins
    EXPECT_EQ(wallet_->balances["coin"], 40);
    wallet_->balances["coin"] = 500;
    lives_->PurchaseOneLife(record);
    EXPECT_EQ(wallet_->balances["coin"], 450);
    Fail(1);
    // The full refill has one price however many lives are missing: one life is missing here, and
    // 120 coins still go, from 450 to 330.
    lives_->PurchaseAllLives(record);
    EXPECT_EQ(wallet_->balances["coin"], 330);
    EXPECT_EQ(lives_->CurrentLives(), 5);
    EXPECT_EQ(analytics_->refills, 1);
    // Refusals answer with 0 and false. The full refill answers 5, the maximum, although it added
    // a single life.
    EXPECT_EQ(answers,
              (std::vector<std::pair<int, bool>>{{0, false}, {0, false}, {1, true}, {5, true}}));
}

TEST_F(PlayerLivesTest, OnlyRunningOutAndAPaidFullRefillAreReported) {
    const struct {
        const char* name;
        std::function<void()> act;
        int runOut, refills;
    } cases[] = {
        {"a life lost", [this] { Fail(); }, 0, 0},
        {"the last life lost", [this] { Fail(5); }, 1, 0},
        {"a life refilled by the countdown",
         [this] {
             Fail();
             Play(Period);
         },
         0, 0},
        {"one life bought",
         [this] {
             Fail();
             lives_->PurchaseOneLife(nullptr);
         },
         0, 0},
        {"a full refill bought",
         [this] {
             Fail(2);
             lives_->PurchaseAllLives(nullptr);
         },
         0, 1},
        {"a full refill refused at full lives", [this] { lives_->PurchaseAllLives(nullptr); }, 0,
         0},
        {"a full refill refused for too few coins",
         [this] {
             Fail();
             wallet_->balances["coin"] = 100;
             lives_->PurchaseAllLives(nullptr);
         },
         0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lives_->AddLives(5);
        // Coins and both counters are reset after the top-up, so each case sees only what its own
        // action reports. The null callbacks in the table also show that a purchase works when
        // nobody waits for the answer.
        wallet_->balances["coin"] = 500;
        analytics_->runOut = 0;
        analytics_->refills = 0;
        c.act();
        EXPECT_EQ(analytics_->runOut, c.runOut);
        EXPECT_EQ(analytics_->refills, c.refills);
    }
}

TEST_F(PlayerLivesTest, AVideoGivesALifeOnlyWhenWatchedAndNeverWhenFull) {
    // At full lives the request is refused before it reaches the video service, but the view still
    // gets an answer. That is the first of the three answers compared at the end.
    lives_->WatchRewardedVideo();
    EXPECT_TRUE(videos_->requested.empty());
    Fail(2);
    lives_->WatchRewardedVideo();
    ASSERT_EQ(videos_->requested.size(), 1u);
    EXPECT_EQ(videos_->requested[0], korvel::Commons::Monetization::RVType::PlayerLifeRewarded);
    videos_->pending(false);
    EXPECT_EQ(lives_->CurrentLives(), 3);
    lives_->WatchRewardedVideo();
    videos_->pending(true);
    EXPECT_EQ(lives_->CurrentLives(), 4);
    EXPECT_EQ(views_->videoAnswers, (std::vector<bool>{false, false, true}));
}

TEST_F(PlayerLivesTest, ListenersAreKeptOnceAndDroppedWhenGone) {
    auto other = std::make_shared<RecordingViews>();
    // Launch has already registered this listener. A second registration must not double its
    // notices, so the single failure below leaves exactly one entry.
    lives_->RegisterLifeTimeListeners(views_);
    lives_->RegisterLifeTimeListeners(other);
    // Removing a listener that was never added must be harmless and leave the others in place.
    lives_->RemoveLifeTimeListeners(std::make_shared<RecordingViews>());
    lives_->RemoveLifeTimeListeners(other);
    Fail();
    EXPECT_EQ(views_->refill, (std::vector<int>{Period}));
    EXPECT_TRUE(other->refill.empty());
}

TEST_F(PlayerLivesTest, SettingsThatCannotWorkNameTheSettingAndLeaveTheSaveAlone) {
    Fail(3);
    store_->SaveOnPauseOrQuit();
    const struct {
        const char* field;
        void (*spoil)(PlayerLivesSystemParameters&);
    } cases[] = {
        {"PlayerLivesSystemParameters.requiredTimeToRefillOneLife",
         [](PlayerLivesSystemParameters& s) { s.requiredTimeToRefillOneLife = 0; }},
        {"PlayerLivesSystemParameters.maxLives",
         [](PlayerLivesSystemParameters& s) { s.maxLives = -1; }},
    };
    for (const auto& c : cases) {
        auto bad = TestSettings();
        // Spoils one field of otherwise working settings, so the exception can be traced to that
        // field by name.
        c.spoil(*bad);
        korvel::Commons::Persistence store(folder_.Path());
        auto system = PlayerLivesSystem::Create();
        try {
            system->Initialize(bad, wallet_, videos_, timers_, clock_, notifications_, analytics_,
                               levelIndex_, store);
            // Reached only if Initialize accepts the bad settings; without it, a missing exception
            // would pass unnoticed.
            ADD_FAILURE() << c.field;
        } catch (const korvel::Commons::ArgumentOutOfRangeException& error) {
            EXPECT_EQ(error.ParamName(), c.field);
            EXPECT_NE(std::string(error.what()).find("[PlayerLivesSystem]"), std::string::npos);
        }
        // Read from the very store that Initialize received. Had it written a default count before
        // rejecting the settings, this would show something other than the 2 lives saved earlier.
        auto saved = store.GetData(LivesSystemPersistenceController::PersistenceKey,
                                   std::shared_ptr<PlayerLivesPersistenceData>());
        ASSERT_TRUE(saved) << c.field;
        EXPECT_EQ(saved->Lives, 2) << c.field;
    }
}

TEST(PlayerLivesSettingsFile, TheShippedSettingsReadAndHold) {
    // Reads the real settings file instead of TestSettings, so a bad edit to the shipped data
    // fails here and not at start-up.
    const auto settings = engine::JsonFieldReader::LoadFile<PlayerLivesSystemParameters>(
        std::filesystem::path(PLOVETS_DEFAULT_ASSETS_DIR) / "Settings" /
        "PlayerLivesSystemParameters.json");
    EXPECT_NO_THROW(settings.Validate());
    EXPECT_GT(settings.maxLives, 0);
    // The life countdown and the infinite period need different ids, since a record is found by
    // its id and a shared one would mix the two.
    EXPECT_NE(settings.timerID, settings.infiniteLivesSettings.timerId);
}

}  // namespace
}  // namespace korvel::Plovets::CoreGameplay::Systems::LivesSystem
