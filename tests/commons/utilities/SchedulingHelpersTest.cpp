// The scene timer driver, its scene host, the reusable time-out and the
// callback updater.
#include <gtest/gtest.h>

#include "commons/utilities/Timer/SupportTimerDriver.h"
#include "commons/utilities/Timer/SupportTimerUtility.h"
#include "commons/utilities/Timer/TimeoutHandler.h"
#include "commons/utilities/Timer/Updater.h"
#include "engine/services/FakeDeviceClock.h"
#include "engine/support/EngineFixture.h"

namespace korvel::Commons::Utility::Timer {
namespace {

class SchedulingTest : public ::testing::Test {
protected:
    // Plays one frame by hand: frame numbers start at 1, and real time grows by the same amount as
    // the frame time, so both kinds of countdown advance equally.
    void Frame(float dt) {
        realTime_ += dt;
        driver_->Update({dt, realTime_, ++frame_});
    }
    // Must stay declared above the driver, since members are initialised in order of declaration
    // and the driver's initialiser uses the clock.
    std::shared_ptr<engine::FakeDeviceClock> clock_ = std::make_shared<engine::FakeDeviceClock>(
        engine::DateTime::FromParts(2024, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc));
    double realTime_ = 0.0;
    int frame_ = 0;
    std::unique_ptr<SupportTimerUtility> driver_ =
        std::make_unique<SupportTimerUtility>(clock_, 0.0, 3);
};

TEST_F(SchedulingTest, ProgressEveryThirdFrameAndOnceMoreWithOneAtTheEnd) {
    std::vector<std::pair<int, float>> reports;
    int ends = 0;
    driver_->RegisterTimer(
        1.0f, CountdownScope::Game, [&](const std::string&) { ++ends; },
        [&](const std::string&, float p) { reports.emplace_back(frame_, p); });
    for (int i = 0; i < 10; ++i) {
        Frame(0.25f);
    }
    // Frame 3 reports 0.75. The countdown ends on frame 4, which is not a third frame but still
    // reports the closing 1.0, and frames 6 and 9 add nothing. Steps of 0.25 are exact, so the
    // pairs can be compared directly.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0], (std::pair<int, float>{3, 0.75f}));
    EXPECT_EQ(reports[1], (std::pair<int, float>{4, 1.0f}));
    EXPECT_EQ(ends, 1);
}

TEST_F(SchedulingTest, CancelledAndLevelScopedCountdowns) {
    int calls = 0;
    // Both callbacks raise the same counter, so a progress report after the cancel would be
    // noticed as well as an end.
    const auto id = driver_->RegisterScaleIndependentTimer(
        1.0f, CountdownScope::Game, [&](const std::string&) { ++calls; },
        [&](const std::string&, float) { ++calls; });
    driver_->CancelTimer(id);
    int levelEnds = 0;
    driver_->RegisterTimer(0.5f, CountdownScope::Level, [&](const std::string&) { ++levelEnds; });
    driver_->OnLevelPaused(true, false);
    // The frame is twice as long as the countdown, so only the pause can hold it back.
    Frame(1.0f);
    EXPECT_EQ(levelEnds, 0);
    // Finishing the level discards its countdowns instead of completing them: even once the pause
    // is lifted, another full second brings no call.
    driver_->OnLevelFinished(false);
    driver_->OnLevelPaused(false, false);
    Frame(1.0f);
    EXPECT_EQ(levelEnds, 0);
    EXPECT_EQ(calls, 0);
}

TEST_F(SchedulingTest, InstanceExistsOnlyWhileADriverDoes) {
    EXPECT_EQ(SupportTimerUtility::Instance(), driver_.get());
    // A second driver is refused while the first one lives, because the instance is shared by all
    // callers.
    EXPECT_THROW(SupportTimerUtility(clock_, 0.0), std::logic_error);
    driver_.reset();
    EXPECT_EQ(SupportTimerUtility::Instance(), nullptr);
    // Has to come after the reset: with a driver still alive, the refusal of a second one could
    // come first and hide the check of the zero.
    EXPECT_THROW(SupportTimerUtility(clock_, 0.0, 0), std::invalid_argument);
}

TEST_F(SchedulingTest, TimeoutReportsTheLastArmedOperationOnly) {
    std::vector<std::string> timedOut;
    // The handler is given no driver; its countdown advances through the fixture's driver, the one
    // live instance.
    TimeoutHandler timeout(2.0f, [&](const std::string& id) { timedOut.push_back(id); });
    timeout.Set("first");
    Frame(1.0f);
    timeout.Reset();
    Frame(5.0f);
    EXPECT_TRUE(timedOut.empty());

    timeout.Set("second");
    Frame(1.5f);
    timeout.Reset();
    timeout.Set("third");  // one countdown of the full delay again
    // 1.5 + 1.5 is more than the delay of 2, so anything left over from "second" would go off
    // here. Counted from "third" alone, the time reaches 2.1 only with the next frame.
    Frame(1.5f);
    EXPECT_TRUE(timedOut.empty());
    Frame(0.6f);
    EXPECT_EQ(timedOut, (std::vector<std::string>{"third"}));
    EXPECT_TRUE(timeout.HasTimedOut());
    // Once reported, the operation is not reported again, however long the handler is left alone.
    Frame(5.0f);
    EXPECT_EQ(timedOut.size(), 1u);
}

}  // namespace
}  // namespace korvel::Commons::Utility::Timer

namespace korvel::Commons::Utility::Timer {
namespace {

class EngineSchedulingTest : public engine::testing::EngineFixture {};

TEST_F(EngineSchedulingTest, UpdaterCallsPerFrameOrPerIntervalWhileActive) {
    int frames = 0, ticks = 0;
    auto perFrame = Updater::Create("Frames");
    perFrame->Initialize(Updater::Type::Frame, [&] { ++frames; });
    // Were this accepted, the null callback would replace the counting one and the frame count
    // below would stay at zero.
    perFrame->Initialize(Updater::Type::LateFrame, nullptr);  // ignored once initialised
    auto perInterval = Updater::Create("Ad System");
    perInterval->Initialize(
        Updater::Type::Interval, [&] { ++ticks; }, 0.2f);
    EXPECT_EQ(perInterval->gameObject().name(), "_Updater:Ad System");
    Step(3);
    EXPECT_EQ(frames, 0);  // not begun
    perFrame->Begin();
    perInterval->Begin();
    Step(60);
    EXPECT_EQ(frames, 60);
    // About five intervals of 0.2 fit into the sixty steps, but rounding may push the last one
    // past the end, so four is accepted too.
    EXPECT_GE(ticks, 4);
    EXPECT_LE(ticks, 5);
    // End only stops the calls, whereas Release also gives up the updater itself. The handle can
    // still be asked afterwards and then says that its object is gone.
    perFrame->End();
    perInterval->Release();
    Step(5);
    EXPECT_EQ(frames, 60);
    EXPECT_FALSE(perInterval.IsAlive());
    EXPECT_THROW(Updater::Create("Bad")->Initialize(
                     Updater::Type::Interval, [] {}, 0.0f),
                 std::invalid_argument);
}

TEST_F(EngineSchedulingTest, TheDriverLivesWithItsSceneObject) {
    auto clock = std::make_shared<engine::FakeDeviceClock>(
        engine::DateTime::FromParts(2024, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc));
    // Adding the component below must be what creates the driver, so none may be left over from an
    // earlier test.
    EXPECT_EQ(SupportTimerUtility::Instance(), nullptr);
    auto& host = engine::GameObject::Create("Timers");
    host.AddComponent<SupportTimerDriver>(clock);
    ASSERT_NE(SupportTimerUtility::Instance(), nullptr);
    bool ended = false;
    SupportTimerUtility::Instance()->RegisterTimer(0.5f, CountdownScope::Game,
                                                   [&](const std::string&) { ended = true; });
    Step(40);
    EXPECT_TRUE(ended);
    engine::Object::Destroy(host);
    // The check waits for a frame after Destroy, so the instance only has to be gone by then, not
    // within the call.
    Step();
    EXPECT_EQ(SupportTimerUtility::Instance(), nullptr);
}

}  // namespace
}  // namespace korvel::Commons::Utility::Timer
