// The cash register over the game's saved countdowns: it fills by the clock, also while the
// game is closed, pays its coins (doubled after a video), starts afresh from the collection,
// and tells its button and panel as it goes.
#include "game/Metagame/IdleCoinGenerator/IdleCoinGenerator.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "commons/Persistence/Persistence.h"
#include "commons/timersystem/TimerSystem.h"
#include "engine/core/GameObject.h"
#include "engine/services/FakeDeviceClock.h"
#include "engine/support/EngineFixture.h"
#include "game/Infrastructure/Timers/TimerSystemPersistenceController.h"
#include "tests/game/support/FakeWallet.h"
#include "tests/game/support/TempFolder.h"

namespace {

using namespace korvel::Plovets::Metagame;
namespace Timers = korvel::Commons::TimerSystem;
using engine::DateTime;
using korvel::Commons::LocalNotifications::NotificationType;

// Ticks with a period of 1 and does not ask for real time in saved countdowns. The fixture moves
// the device clock and the real time by equal amounts, so the two never drift apart in these
// tests.
class TimerParameters final : public korvel::Commons::ISystemParameters,
                              public Timers::ITimerSystemParameters {
public:
    int TickPeriod() const override { return 1; }
    bool UseRealTimeForPersistence() const override { return false; }
};

// Stands in for the bookstore's progress. A section can be finished in two ways: Complete tells
// the observers, as when it happens during play, while inserting into the completed set directly
// is silent, as for a section finished before the launch.
class Sections final : public ICurrentSectionProvider {
public:
    bool IsSectionCompleted(const std::string& id) const override { return completed.count(id) > 0; }
    void RegisterOnSectionCompletedEvent(ISectionCompletedEventObserver* o) override { observers.push_back(o); }
    void UnregisterOnSectionCompletedEvent(ISectionCompletedEventObserver* o) override {
        std::erase(observers, o);
    }
    std::shared_ptr<PlovetsMetaSection> Current() const override { return nullptr; }
    bool HasEverOpenedMeta() const override { return true; }
    void Complete(const std::string& id) {
        PlovetsMetaSection section;
        section.name = id;
        // Walks a copy of the list, so an observer may unregister itself from inside the call. The
        // id joins the completed set only afterwards, so an observer that asks IsSectionCompleted
        // during the call still hears false and has to go by the section it is given.
        for (auto* o : std::vector(observers))
            o->SectionCompleted(section);
        completed.insert(id);
    }
    std::set<std::string> completed;
    std::vector<ISectionCompletedEventObserver*> observers;
};

// Keeps the latest span for each type and forgets it on cancel, so reading with at() also fails a
// test when nothing is scheduled.
class Notifications final : public korvel::Commons::LocalNotifications::INotificationSystem {
public:
    void AskForPermissionIfApplicable() override { ++asks; }
    void ScheduleNotification(NotificationType type, float span) override { scheduled[type] = span; }
    void CancelNotification(NotificationType type) override { scheduled.erase(type); }
    std::map<NotificationType, float> scheduled;
    int asks = 0;
};

// Holds the answer back instead of calling it, so a test decides when the video ends and how, by
// calling pending with true or false. A new request replaces the held callback, while types keeps
// the whole list of requests.
class Videos final : public korvel::Commons::Monetization::IRVSystem {
public:
    void WatchRewardedVideo(korvel::Commons::Monetization::RVType type,
                            std::function<void(bool)> onDone) override {
        types.push_back(type);
        pending = std::move(onDone);
    }
    std::vector<korvel::Commons::Monetization::RVType> types;
    std::function<void(bool)> pending;
};

// States and seconds are kept in order of arrival, the percentage just as its last value. The
// starting -1 marks that none has been reported.
class Button final : public engine::Component, public IWidget, public IIdleCoinGeneratorButtonUI {
public:
    void Show() override {}
    void Hide() override {}
    void SetStatus(std::shared_ptr<const WidgetStatus>) override {}
    WidgetType Type() const override { return WidgetType::IdleCoinGenerator; }
    void OnStateUpdated(IdleCoinGeneratorState s) override { states.push_back(s); }
    void UpdatePercentComplete(float p) override { percent = p; }
    void UpdateRemainingTime(int s) override { seconds.push_back(s); }
    std::vector<IdleCoinGeneratorState> states;
    std::vector<int> seconds;
    float percent = -1.0f;
};

// Hands the test's button to every request, as an open bar would.
class Widgets final : public IWidgetSystem {
public:
    // The callback runs before this call returns, so the generator must cope with getting its
    // button in the middle of its own request. Without a button the request is still recorded.
    void CreateWidget(WidgetType type, WidgetTarget target,
                      IWidgetUIEndpoint::WidgetCreated callback) override {
        requests.emplace_back(type, target);
        if (callback && button != nullptr)
            callback(WidgetHandle(button));
    }
    void HideWidget(WidgetType, WidgetTarget) override {}
    std::vector<std::pair<WidgetType, WidgetTarget>> requests;
    Button* button = nullptr;
};

class Analytics final : public IIdleCoinGeneratorAnalytics {
public:
    void CashRegisterCollected(int coins, bool video) override { reports.emplace_back(coins, video); }
    std::vector<std::pair<int, bool>> reports;
};

// Four hours in seconds, 14400; the tests work out their expected times from it.
constexpr int Cooldown = 4 * 3600;

// Plays the part of a device that outlives the game. The folder, the clocks, the wallet and the
// other fakes last for the whole test, while the store, timer records, timer service and generator
// are made anew by each Launch, so what a countdown remembers across a restart has to come from
// the folder.
class IdleCoinGeneratorTest : public engine::testing::EngineFixture {
protected:
    IdleCoinGeneratorTest() {
        button_ = &engine::GameObject::Create("Register").AddComponent<Button>();
        // Set before Launch, so the button is already there for any widget request the new
        // generator makes.
        widgets_->button = button_;
        Launch();
    }

    void Launch() {
        // Built from the bottom up: the store opens the folder, the records are initialised from
        // the store, the timer service takes the records, and the generator takes the service.
        // Nothing is started here; a test calls TryToStartGenerating or completes the section.
        store_ = std::make_unique<korvel::Commons::Persistence>(folder_.Path());
        records_ = std::make_shared<korvel::Plovets::Infrastructure::TimerSystemPersistenceController>(*store_);
        records_->Initialize();
        timers_ = std::make_shared<Timers::TimerSystem>(std::make_shared<TimerParameters>(),
                                                        records_, device_, realTime_);
        auto settings = std::make_shared<IdleCoinGeneratorParameters>();
        settings->timerId = "register";
        settings->currencyAmount = 100;
        settings->cooldown = Cooldown;
        settings->requiredSection = "Section_1";
        generator_ = IdleCoinGenerator::Create(
            settings, {wallet_, videos_, notifications_, timers_, widgets_, sections_, {}});
        generator_->IntroduceAnalytics(analytics_);
    }
    // Quits, keeps the game closed while the clock moves on, and starts again.
    void Restart(double closedSeconds) {
        // Saving comes first, because the next launch sees just what reached the folder. The
        // generator and timers are dropped before the clocks move, so no tick happens during the
        // closed time. Launch makes none either, which leaves the first tick to the test's next
        // Play.
        store_->SaveOnPauseOrQuit();
        generator_.reset();
        timers_.reset();
        device_->Advance(closedSeconds);
        realTime_ += closedSeconds;
        button_->states.clear();
        Launch();
        generator_->TryToStartGenerating();
    }
    void Play(double seconds, double step = 1.0) {
        // Each step moves both clocks before the update, so the tick sees the new time. Steps are
        // whole: Play(1.0, 0.5) makes two updates and Play(7200.0, 60.0) makes 120. A length that
        // is not a multiple of the step runs over to the next one.
        for (double t = 0; t < seconds; t += step) {
            device_->Advance(step);
            realTime_ += step;
            timers_->Update(Timers::FrameTime{static_cast<float>(step), realTime_, ++frame_});
        }
    }

    game_test::TempFolder folder_;
    std::shared_ptr<engine::FakeDeviceClock> device_ = std::make_shared<engine::FakeDeviceClock>(
        DateTime::FromParts(2026, 3, 1, 9, 0, 0, engine::DateTimeKind::Utc));
    double realTime_ = 10.0;
    int frame_ = 0;
    std::unique_ptr<korvel::Commons::Persistence> store_;
    std::shared_ptr<korvel::Plovets::Infrastructure::TimerSystemPersistenceController> records_;
    std::shared_ptr<Timers::TimerSystem> timers_;
    std::shared_ptr<game_test::FakeWallet> wallet_ = std::make_shared<game_test::FakeWallet>();
    std::shared_ptr<Videos> videos_ = std::make_shared<Videos>();
    std::shared_ptr<Notifications> notifications_ = std::make_shared<Notifications>();
    std::shared_ptr<Widgets> widgets_ = std::make_shared<Widgets>();
    std::shared_ptr<Sections> sections_ = std::make_shared<Sections>();
    std::shared_ptr<Analytics> analytics_ = std::make_shared<Analytics>();
    std::shared_ptr<IdleCoinGenerator> generator_;
    Button* button_ = nullptr;
};

TEST_F(IdleCoinGeneratorTest, StaysOffUntilItsSectionIsCompletedThenIsReadyAtOnce) {
    generator_->TryToStartGenerating();
    EXPECT_EQ(generator_->State(), IdleCoinGeneratorState::Off);
    EXPECT_FALSE(generator_->TryToCollectCoin());
    sections_->Complete("Section_2");
    EXPECT_EQ(generator_->State(), IdleCoinGeneratorState::Off);
    // The first filling has no wait: the completion alone makes the register ready and requests
    // its widget, without a tick in between.
    sections_->Complete("Section_1");
    EXPECT_TRUE(generator_->IsReadyToCollect());
    ASSERT_EQ(widgets_->requests.size(), 1u);
    EXPECT_EQ(widgets_->requests[0],
              std::make_pair(WidgetType::IdleCoinGenerator, WidgetTarget::RightBar));
    EXPECT_EQ(button_->states.back(), IdleCoinGeneratorState::ReadyToCollect);
}

TEST_F(IdleCoinGeneratorTest, FillsOverItsCooldownAndAnnouncesItselfFull) {
    // Silent completion before the start, so the register begins with a countdown instead of being
    // ready at once, unlike after Complete.
    sections_->completed.insert("Section_1");
    generator_->TryToStartGenerating();
    EXPECT_EQ(generator_->State(), IdleCoinGeneratorState::Generating);
    EXPECT_FLOAT_EQ(notifications_->scheduled.at(NotificationType::IdleCoin), Cooldown);
    Play(1.0, 0.5);  // the widget comes half a second after the start
    ASSERT_TRUE(generator_->HasButton());
    // 7200 seconds on top of the one already played is 7201 of 14400, a share of about 0.5, hence
    // 50 of the 100 coins.
    Play(Cooldown / 2.0, 60.0);
    EXPECT_NEAR(generator_->CollectedCoinAmount(), 50, 1);
    EXPECT_NEAR(button_->percent, 0.5f, 0.01f);
    EXPECT_FALSE(generator_->IsReadyToCollect());
    // The extra minute brings the total to 14461 seconds, clearly past the cooldown, so the result
    // does not hang on the exact last tick.
    Play(Cooldown / 2.0 + 60.0, 60.0);
    EXPECT_TRUE(generator_->IsReadyToCollect());
    EXPECT_EQ(generator_->CollectedCoinAmount(), 100);
}

TEST_F(IdleCoinGeneratorTest, ARestartMoreThanADayLaterFindsItFullWithTheWholeSpanCounted) {
    sections_->completed.insert("Section_1");
    generator_->TryToStartGenerating();
    Play(600.0, 60.0);
    const float before = generator_->RemainingTime();
    EXPECT_NEAR(before, Cooldown - 600.0f, 1.0f);
    // Closed for a day and an hour: a day dropped from the span would leave an hour to go.
    Restart(25 * 3600.0);
    // 600 seconds played and 90000 closed are far beyond 14400. With the day dropped the sum would
    // be 4200, leaving 10200 to go.
    EXPECT_LE(generator_->RemainingTime(), 0.0f);
    // Running out of time does not change the state by itself; that waits for a tick, and Restart
    // makes none. The Play below supplies it.
    EXPECT_EQ(generator_->State(), IdleCoinGeneratorState::Generating);
    Play(1.0);
    EXPECT_TRUE(generator_->IsReadyToCollect());
    EXPECT_TRUE(generator_->TryToCollectCoin());
    EXPECT_EQ(wallet_->balances["coin"], 100);
}

TEST_F(IdleCoinGeneratorTest, ARestartPartWayCarriesOnFromTheSavedStart) {
    sections_->completed.insert("Section_1");
    generator_->TryToStartGenerating();
    Play(3600.0, 60.0);
    Restart(1800.0);
    // 3600 seconds played and 1800 closed make 5400, so 9000 remain.
    EXPECT_NEAR(generator_->RemainingTime(), Cooldown - 5400.0f, 2.0f);
    // The notifications fake survives the restart and held the full 14400 from the first start, so
    // finding 9000 here shows that the relaunch scheduled it again with the time left.
    EXPECT_NEAR(notifications_->scheduled.at(NotificationType::IdleCoin), Cooldown - 5400.0f, 2.0f);
}

TEST_F(IdleCoinGeneratorTest, CollectingPaysOnceAndRestartsTheFullCooldownFromThatMoment) {
    // No TryToStartGenerating is needed first: a generator fresh from Launch already listens for
    // its section.
    sections_->Complete("Section_1");
    Play(7200.0, 60.0);  // ready long before it is collected
    ASSERT_TRUE(generator_->TryToCollectCoin());
    EXPECT_EQ(wallet_->balances["coin"], 100);
    EXPECT_FALSE(generator_->TryToCollectCoin());
    EXPECT_EQ(wallet_->balances["coin"], 100);
    EXPECT_EQ(generator_->State(), IdleCoinGeneratorState::Generating);
    // Two hours passed while the coins lay ready, yet the whole 14400 remains: waiting to collect
    // earns nothing towards the next filling.
    EXPECT_NEAR(generator_->RemainingTime(), Cooldown, 1.0f);
    EXPECT_EQ(analytics_->reports, (std::vector<std::pair<int, bool>>{{100, false}}));
}

TEST_F(IdleCoinGeneratorTest, AWatchedVideoPaysTheMultipliedAmountAndARefusedOneNothing) {
    sections_->Complete("Section_1");
    std::vector<bool> answers;
    generator_->WatchRVAndCollectButton([&answers](bool ok) { answers.push_back(ok); });
    ASSERT_EQ(videos_->types, std::vector{korvel::Commons::Monetization::RVType::IdleCoin});
    // A refusal uses nothing up: no coins are paid, the register stays ready, and the same
    // collection can be tried again below.
    videos_->pending(false);
    EXPECT_EQ(wallet_->balances["coin"], 0);
    EXPECT_TRUE(generator_->IsReadyToCollect());
    generator_->WatchRVAndCollectButton([&answers](bool ok) { answers.push_back(ok); });
    videos_->pending(true);
    // Launch sets the 100 coins and no multiplier, so the factor of two is not the test's own.
    EXPECT_EQ(wallet_->balances["coin"], 200);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    // A single report for two requests: the refused video is not reported, and the amount is the
    // one paid, after doubling.
    EXPECT_EQ(analytics_->reports, (std::vector<std::pair<int, bool>>{{200, true}}));
    // Not ready: the caller hears false at once and no video is asked for.
    generator_->WatchRVAndCollectButton([&answers](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers.back(), false);
    EXPECT_EQ(videos_->types.size(), 2u);
}

TEST_F(IdleCoinGeneratorTest, TheButtonHearsWholeSecondsOnly) {
    sections_->completed.insert("Section_1");
    generator_->TryToStartGenerating();
    // Brings the button in, since it arrives half a second after the start; the seconds it has
    // heard so far are then cleared.
    Play(1.0, 0.25);
    ASSERT_TRUE(generator_->HasButton());
    button_->seconds.clear();
    Play(3.0, 0.25);
    // Twelve updates of a quarter second give three calls. One second had already passed, so they
    // are 14398, 14397 and 14396.
    EXPECT_EQ(button_->seconds, (std::vector<int>{Cooldown - 2, Cooldown - 3, Cooldown - 4}));
}

TEST_F(IdleCoinGeneratorTest, TheTutorialShortcutMakesItReadyAndDropsTheCountdown) {
    sections_->completed.insert("Section_1");
    generator_->TryToStartGenerating();
    Play(1.0);
    generator_->ProcessTutorialAction();
    EXPECT_TRUE(generator_->IsReadyToCollect());
    EXPECT_FLOAT_EQ(button_->percent, 100.0f);
    // The service drops a cancelled countdown at its next tick.
    Play(1.0);
    // With no countdown left the remaining time reads exactly -1, which is not the same as a
    // countdown that ran out. The register stays ready without one.
    EXPECT_EQ(generator_->RemainingTime(), -1.0f);
    EXPECT_TRUE(generator_->IsReadyToCollect());
}

}  // namespace
