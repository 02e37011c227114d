// The level clock: count-down and its saves, the run-out and the extra-time offer, pauses,
// the tutorial hold and the freeze-time booster.
#include "game/CoreGameplay/Systems/LevelManagers/LevelTimeController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "commons/Exceptions/ArgumentException.h"

namespace {

using korvel::Plovets::CoreGameplay::LevelResultParameters;
using korvel::Plovets::CoreGameplay::Systems::Boosters::BoosterType;
using korvel::Plovets::Data::LevelTimeDatum;
using namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Drives LevelTimeController by hand, one Update per frame, and compares what it tells its
// surroundings. RecordKeeper holds the level record and notes each saved time, while ScreenLog
// plays the time bar, the offer view, the freeze indicator and the analytics at once, so their
// calls form one ordered list. The fixture's links answer for videos, coins and tutorials from
// plain fields and add the run-out and freeze events to that list. Build makes and connects a
// clock; StartTimed also loads a level and sets its phase playing, without which the clock does
// not count.
class RecordKeeper final : public ILevelDataPersistenceController {
public:
    // Notes what the record holds at the moment of saving, so the clock has to put the remaining
    // time into the record before it calls this.
    void SerializePersistence() override { savedTimes.push_back(record.timeLeft); }
    void ResetLevelPersistence() override { record = {}; }
    LevelDataPersistence& LevelPersistence() override { return record; }

    LevelDataPersistence record;
    std::vector<float> savedTimes;
};

// Every call the clock makes on the level screen, as text, in order.
class ScreenLog final : public IRemainingTimeIndicator,
                        public IExtraTimeOfferView,
                        public IFreezeTimeBoosterIndicatorUI,
                        public ICoreAnalytics {
public:
    void Setup(int total, int first, int second) override {
        Add("Setup " + std::to_string(total) + " " + std::to_string(first) + " " +
            std::to_string(second));
    }
    void Hide() override { Add("Hide"); }
    void UpdatePauseState(bool paused) override { Add(paused ? "Paused" : "Resumed"); }
    // Ticks come with each counting frame, so they get a list of their own and do not bury the
    // other calls.
    void OnTimerTick(float remaining, int seconds, int total) override {
        ticks.emplace_back(remaining, seconds, total);
    }
    // Keeps the controller handed to the offer view, so tests can answer the offer through the
    // same pointer a real view would use.
    void SetTimeController(ILevelTimeController& controller) override { clock = &controller; }
    void TimeEnded() override { Add("TimeEnded"); }
    void RewardedVideoWatched(bool success) override {
        Add(success ? "VideoWatched" : "VideoFailed");
    }
    void FreezeRemainingTimeUpdated(float remaining, float total) override {
        freezeTicks.emplace_back(remaining, total);
    }
    void FreezeTimeStatusChanged(bool active) override { Add(active ? "Frozen" : "Thawed"); }
    void StageStarted(int) override {}
    void StageCompleted(int) override {}
    void LevelStarted() override {}
    void LevelQuit() override {}
    void LevelResulted(const LevelResultParameters&) override {}
    void ExtraTimeUsed() override { Add("ExtraTimeUsed"); }
    void StageRestarted() override {}
    void BlockRemovedFromGrid(
        korvel::Plovets::CoreGameplay::LevelSystems::Grid::BlockRemoveType) override {}

    void Add(std::string line) { calls.push_back(std::move(line)); }

    std::vector<std::string> calls;
    std::vector<std::tuple<float, int, int>> ticks;
    std::vector<std::pair<float, float>> freezeTicks;
    ILevelTimeController* clock = nullptr;
};

class LevelTimeControllerTest : public ::testing::Test {
protected:
    LevelTimeControllerTest() {
        // The first two numbers are the seconds an offer adds and its price in coins: buying with
        // 150 coins leaves 50 and adds 30 seconds.
        settings.offerSettings = {30, 100, true, true};
        settings.levelNamesToPauseTimerWhileTutorialInProgress = {"Tutorial_Level"};
        // The video stays unanswered until the test calls pendingVideo with true or false, so the
        // result arrives later, as from a real player.
        links.showExtraTimeVideo = [this](std::function<void(bool)> done) {
            pendingVideo = std::move(done);
        };
        links.canAffordCoins = [this](int coins) { return wallet >= coins; };
        links.spendCoins = [this](int coins) { wallet -= coins; };
        links.hasActiveTutorial = [this] { return tutorialActive; };
        links.levelTimeRunOut = [this] { screen.Add("RunOut"); };
        links.levelFreezeTimeStatusChanged = [this](bool frozen) {
            screen.Add(frozen ? "FreezeEvent on" : "FreezeEvent off");
        };
        links.limitedTimeStatusUpdated = [this](bool active, int remaining, int total) {
            status.emplace_back(active, remaining, total);
        };
    }

    // Replaces the fixture's clock, so a reference from an earlier call is dead after this. Tests
    // that need other settings or links change them before building.
    LevelTimeController& Build() {
        clock = std::make_unique<LevelTimeController>(settings, keeper, links,
                                                      [this] { screen.Add("Rejected"); });
        clock->SetTimeIndicator(&screen);
        clock->SetExtraTimeOfferView(&screen);
        clock->IntroduceAnalytics(&screen);
        clock->BoosterHandler().SetFreezeTimeBoosterIndicatorUI(&screen);
        return *clock;
    }

    // A timed level with `saved` seconds in its record, with its phase being played.
    LevelTimeController& StartTimed(float saved, int limit = 60, const char* name = "Level_003") {
        // The saved seconds must be in the record before LevelCreated runs, because the clock
        // starts from them and not from the limit.
        keeper.record.timeLeft = saved;
        datum = {name, limit, 50, 20};
        LevelTimeController& built = Build();
        built.LevelCreated(&datum);
        built.SetStagePlaying(true);
        // Drops the bar's setup call, so tests compare just what happens from here on. The status
        // and savedTimes lists are not cleared.
        screen.calls.clear();
        return built;
    }

    LevelTimeControllerSettings settings;
    LevelTimeLinks links;
    RecordKeeper keeper;
    ScreenLog screen;
    LevelTimeDatum datum;
    std::unique_ptr<LevelTimeController> clock;
    std::function<void(bool)> pendingVideo;
    std::vector<std::tuple<bool, int, int>> status;
    int wallet = 0;
    bool tutorialActive = false;
};

TEST_F(LevelTimeControllerTest, AnUntimedLevelHidesTheBarAndNeverTicks) {
    const LevelTimeDatum untimed{"Level_001", 0, 50, 20};
    // A limit of 0 and a missing time entry both mean a level without a clock.
    for (const LevelTimeDatum* level : {&untimed, static_cast<const LevelTimeDatum*>(nullptr)}) {
        LevelTimeController& built = Build();
        // An arbitrary value that has to survive: neither creating the level nor a one-second
        // frame may change it, which shows that the clock is not running.
        built.SetRemainingTime(12.0f);
        built.LevelCreated(level);
        built.SetStagePlaying(true);
        built.Update(1.0f);
        built.PauseTimer(true);
        EXPECT_THAT(screen.calls, ElementsAre("Hide"));
        EXPECT_TRUE(screen.ticks.empty());
        EXPECT_TRUE(status.empty());
        EXPECT_TRUE(keeper.savedTimes.empty());
        EXPECT_EQ(built.RemainingTime(), 12.0f);
        // Both rounds write to the same screen log, so the first "Hide" has to go before the
        // second round compares.
        screen.calls.clear();
    }
}

TEST_F(LevelTimeControllerTest, AResumedLevelCountsOnFromItsSavedSeconds) {
    keeper.record.timeLeft = 37.0f;
    datum = {"Level_003", 60, 50, 20};
    LevelTimeController& built = Build();
    built.LevelCreated(&datum);
    // The bar is set up with the 37 seconds left, while the later ticks pass the level's limit of
    // 60 as the total.
    EXPECT_THAT(screen.calls, ElementsAre("Setup 37 50 20"));

    // The clock stands still until the phase is being played.
    built.Update(0.5f);
    EXPECT_TRUE(screen.ticks.empty());
    built.SetStagePlaying(true);
    built.Update(0.5f);
    ASSERT_EQ(screen.ticks.size(), 1u);
    // A tick counts 36.5 seconds as 37, on the bar and in the status event alike. The report on
    // pausing rounds differently, as the pause test shows.
    EXPECT_EQ(screen.ticks[0], std::make_tuple(36.5f, 37, 60));
    EXPECT_EQ(status.back(), std::make_tuple(true, 37, 60));
}

TEST_F(LevelTimeControllerTest, TheRemainingTimeIsSavedOnceInEachIntervalSecond) {
    LevelTimeController& built = StartTimed(60.0f);
    // 240 frames of 0.25 seconds use up exactly the 60 seconds. Quarters are exact in floating
    // point, so no rounding error shifts the saves.
    for (int frame = 0; frame < 240; ++frame)
        built.Update(0.25f);

    // Quarter-second frames: several fall in each saved whole second, yet each is written once.
    EXPECT_THAT(keeper.savedTimes, ElementsAreArray({60.f, 55.f, 50.f, 45.f, 40.f, 35.f, 30.f, 25.f,
                                                     20.f, 15.f, 10.f, 5.f, 0.f}));
}

// The frame that crosses zero still ticks and saves: 0.4 - 0.5 gives -0.1, shown as 0 seconds and
// saved as 0. The offer and the run-out event follow in the next frame, and the third frame adds
// nothing because the offer is still unanswered.
TEST_F(LevelTimeControllerTest, RunningOutShowsTheOfferOnceInTheNextFrame) {
    LevelTimeController& built = StartTimed(0.4f);
    built.Update(0.5f);
    ASSERT_EQ(screen.ticks.size(), 1u);
    EXPECT_FLOAT_EQ(std::get<0>(screen.ticks[0]), -0.1f);
    EXPECT_EQ(std::get<1>(screen.ticks[0]), 0);
    EXPECT_THAT(keeper.savedTimes, ElementsAre(0.0f));
    EXPECT_TRUE(screen.calls.empty());

    built.Update(0.5f);
    built.Update(0.5f);
    EXPECT_THAT(screen.calls, ElementsAre("TimeEnded", "RunOut"));
    EXPECT_EQ(status.back(), std::make_tuple(false, 0, 60));
    EXPECT_EQ(screen.ticks.size(), 1u);
}

TEST_F(LevelTimeControllerTest, TheOfferRepeatsUntilTimeIsBoughtOrRefused) {
    LevelTimeController& built = StartTimed(0.1f);
    // Two frames are needed: the first takes the time from 0.1 to -0.1, the second shows the
    // offer.
    built.Update(0.2f);
    built.Update(0.2f);
    ASSERT_EQ(screen.clock, &built);

    // A video that was not watched: the run-out is signalled again next frame.
    screen.clock->WatchRewardedVideo();
    pendingVideo(false);
    built.Update(0.2f);
    // Coins that are not there: nothing is taken.
    std::vector<bool> purchases;
    wallet = 99;
    // With 99 coins against a price of 100 the callback gets false at once, and the offer is shown
    // again in the next frame.
    screen.clock->PurchaseTime([&](bool done) { purchases.push_back(done); });
    built.Update(0.2f);
    EXPECT_EQ(wallet, 99);
    // Three pairs of TimeEnded and RunOut: the first offer, the one after the failed video and the
    // one after the failed purchase.
    EXPECT_THAT(screen.calls, ElementsAre("TimeEnded", "RunOut", "VideoFailed", "TimeEnded",
                                          "RunOut", "TimeEnded", "RunOut"));

    // Coins that are there buy the offer's seconds and the clock runs on.
    screen.calls.clear();
    wallet = 150;
    screen.clock->PurchaseTime([&](bool done) { purchases.push_back(done); });
    EXPECT_EQ(wallet, 50);
    EXPECT_THAT(purchases, ElementsAre(false, true));
    // The 30 seconds are added to the -0.1 left over from the run-out, not to zero, hence 29.9.
    // The video below makes it 59.9, and one frame of 0.2 brings it to 59.7, reported as 60.
    EXPECT_FLOAT_EQ(built.RemainingTime(), 29.9f);
    // A watched video adds the same.
    screen.clock->WatchRewardedVideo();
    pendingVideo(true);
    EXPECT_FLOAT_EQ(built.RemainingTime(), 59.9f);
    built.Update(0.2f);
    EXPECT_THAT(screen.calls, ElementsAre("ExtraTimeUsed", "VideoWatched", "ExtraTimeUsed"));
    EXPECT_EQ(status.back(), std::make_tuple(true, 60, 60));

    // Refusing ends the level once, however often it is pressed.
    screen.clock->RejectExtraTimeOffer();
    screen.clock->RejectExtraTimeOffer();
    // After a refusal the clock stands still for good: even a frame of 100 seconds leaves the 59.7
    // unchanged and brings no new offer.
    built.Update(100.0f);
    EXPECT_EQ(std::count(screen.calls.begin(), screen.calls.end(), "Rejected"), 1);
    EXPECT_FLOAT_EQ(built.RemainingTime(), 59.7f);
}

TEST_F(LevelTimeControllerTest, WithoutAVideoServiceTheVideoFails) {
    // Cleared before StartTimed, which builds the clock with these links. The failure must then
    // reach the offer view within the call itself, with no time added.
    links.showExtraTimeVideo = nullptr;
    LevelTimeController& built = StartTimed(10.0f);
    built.WatchRewardedVideo();
    EXPECT_THAT(screen.calls, ElementsAre("VideoFailed"));
    EXPECT_EQ(built.RemainingTime(), 10.0f);
}

TEST_F(LevelTimeControllerTest, APausedClockNeitherCountsNorSavesNorThaws) {
    struct Case {
        float remaining;
        int reported;
    };
    // The report on pausing rounds to the nearest second and sends halves to the even number: 2.5
    // gives 2 and 3.5 gives 4. The status is marked inactive along with it.
    for (const Case c : {Case{2.5f, 2}, Case{3.5f, 4}, Case{7.0f, 7}}) {
        LevelTimeController& built = StartTimed(c.remaining);
        status.clear();
        built.PauseTimer(true);
        EXPECT_EQ(status.back(), std::make_tuple(false, c.reported, 60)) << c.remaining;
    }
    LevelTimeController& built = StartTimed(10.0f);
    built.BoosterHandler().OnBoosterPurchased(BoosterType::FreezeTime, 2.0f);
    screen.calls.clear();
    screen.freezeTicks.clear();
    built.PauseTimer(true);
    // Ten one-second frames would use up both the 10 seconds on the clock and the 2-second freeze,
    // so an unchanged state proves that both stand still.
    for (int frame = 0; frame < 10; ++frame)
        built.Update(1.0f);
    EXPECT_EQ(built.RemainingTime(), 10.0f);
    EXPECT_TRUE(keeper.savedTimes.empty());
    EXPECT_TRUE(screen.freezeTicks.empty());
    built.PauseTimer(false);
    EXPECT_THAT(screen.calls, ElementsAre("Paused", "Resumed"));
    EXPECT_EQ(status.back(), std::make_tuple(true, 10, 60));
    // The freeze has lost none of its 2 seconds during the pause, so it is still on after
    // resuming.
    EXPECT_TRUE(built.BoosterHandler().IsTimeFrozen());
}

// Both levels start with 20 seconds and a one-second freeze while a tutorial is active. On the
// unlisted level the freeze ends in the first frame, which already counts, so two frames leave 18.
// On the listed level the time stays at 20, yet the freeze still ends.
TEST_F(LevelTimeControllerTest, ATutorialHoldsTheClockOnlyOnListedLevels) {
    tutorialActive = true;
    for (const char* name : {"Level_003", "Tutorial_Level"}) {
        LevelTimeController& built = StartTimed(20.0f, 60, name);
        built.BoosterHandler().OnBoosterPurchased(BoosterType::FreezeTime, 1.0f);
        // The freeze runs down while the tutorial holds the time; elsewhere the clock ticks
        // in the frame the freeze ends.
        built.Update(1.0f);
        built.Update(1.0f);
        EXPECT_FALSE(built.BoosterHandler().IsTimeFrozen()) << name;
        const bool listed = std::string(name) == "Tutorial_Level";
        EXPECT_EQ(built.RemainingTime(), listed ? 20.0f : 18.0f) << name;
    }
}

TEST_F(LevelTimeControllerTest, AFreezeStopsTheClockAndThawsInTheFrameItRunsOut) {
    LevelTimeController& built = StartTimed(20.0f);
    // The handler reacts to the freeze booster here: buying extra time through it neither freezes
    // the clock nor adds the 5 seconds, as the 20 checked further down shows.
    built.BoosterHandler().OnBoosterPurchased(BoosterType::ExtraTime, 5.0f);
    EXPECT_FALSE(built.BoosterHandler().IsTimeFrozen());

    built.BoosterHandler().OnBoosterPurchased(BoosterType::FreezeTime, 3.0f);
    EXPECT_THAT(screen.calls, ElementsAre("FreezeEvent on", "Frozen"));
    built.Update(1.0f);
    built.Update(1.0f);
    // A second freeze starts again at its full length.
    built.BoosterHandler().OnBoosterPurchased(BoosterType::FreezeTime, 3.0f);
    // The second purchase sets the freeze back to 3 seconds instead of adding to the 1 left. Two
    // frames later 1 second remains and the clock still shows 20; the next frame ends the freeze
    // and counts at once, giving 19.
    built.Update(1.0f);
    built.Update(1.0f);
    EXPECT_EQ(built.RemainingTime(), 20.0f);
    built.Update(1.0f);
    EXPECT_EQ(built.RemainingTime(), 19.0f);
    // Buying again during a freeze announces it again, with no thaw in between.
    EXPECT_THAT(screen.calls, ElementsAre("FreezeEvent on", "Frozen", "FreezeEvent on", "Frozen",
                                          "FreezeEvent off", "Thawed"));
    // Each purchase reports the full length at once, before any frame has passed, and the frame
    // that ends the freeze reports 0.
    EXPECT_THAT(screen.freezeTicks,
                ElementsAre(std::pair(3.f, 3.f), std::pair(2.f, 3.f), std::pair(1.f, 3.f),
                            std::pair(3.f, 3.f), std::pair(2.f, 3.f), std::pair(1.f, 3.f),
                            std::pair(0.f, 3.f)));

    // The end of the level stops the clock for good and lifts a freeze.
    built.BoosterHandler().OnBoosterPurchased(BoosterType::FreezeTime, 3.0f);
    built.LevelEnded();
    EXPECT_FALSE(built.BoosterHandler().IsTimeFrozen());
    built.Update(1.0f);
    EXPECT_EQ(built.RemainingTime(), 19.0f);
}

// The interval is checked while the clock is being built, so a bad setting shows up at once and
// not in the middle of a level. The exception carries the setting's name, and its text names the
// class.
TEST_F(LevelTimeControllerTest, ANonPositiveSaveIntervalIsASettingsError) {
    settings.intervalToUpdateTimePersistence = 0;
    try {
        Build();
        FAIL() << "expected a settings error";
    } catch (const korvel::Commons::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "intervalToUpdateTimePersistence");
        EXPECT_NE(std::string(error.what()).find("[LevelTimeController]"), std::string::npos);
    }
}

}  // namespace
