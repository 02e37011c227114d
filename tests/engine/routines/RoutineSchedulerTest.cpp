// Routine scheduling: game time against real time, nesting, stopping, owners
// and errors.
#include "engine/routines/RoutineScheduler.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/routines/RoutineWaits.h"

namespace engine {
namespace {

// Drives a routine scheduler by hand, one frame at a time, and checks when coroutines resume, end
// or get dropped. Start() runs a routine up to its first wait; later Step() calls resume it, and
// StepEndOfFrame() serves those waiting for the end of the frame. Small coroutines leave traces in
// logs, flags and counters that the tests read between frames. Since the first Frame() after a
// start does not count towards the wait, most expectations are one frame longer than the wait
// itself.
constexpr float kFrame = 1.0f / 60.0f;

class RoutineSchedulerTest : public ::testing::Test {
protected:
    // One frame as the loop runs it: the routine step after the updates, then
    // the end of the frame. A routine started before a Frame() call counts as
    // started during that frame's updates.
    void Frame(float timeScale = 1.0f) {
        // Scaled game time goes first and real time second; swapping them would make realtime
        // waits follow the time scale.
        scheduler.Step(kFrame * timeScale, kFrame);
        scheduler.StepEndOfFrame();
    }
    void Frames(int n, float timeScale = 1.0f) {
        for (int i = 0; i < n; ++i) {
            Frame(timeScale);
        }
    }

    // Some routines are still suspended when their test ends and hold references to its locals, so
    // the scheduler must not be stepped after the test body.
    RoutineScheduler scheduler;
    std::vector<std::string> log;
};

// The tag is taken by value so that it lives in the coroutine's frame; a reference to the caller's
// temporary would dangle after the first wait. The log is a reference and must outlive the
// routine.
Routine Record(std::vector<std::string>& log, std::string tag, int frames) {
    log.push_back(tag + " start");
    for (int i = 0; i < frames; ++i) {
        co_await WaitForFrame{};
        log.push_back(tag + " frame " + std::to_string(i + 1));
    }
    log.push_back(tag + " end");
}

TEST_F(RoutineSchedulerTest, RunsToFirstWaitAtOnceAndResumesInTheNextFrame) {
    RoutineHandle h = scheduler.Start(Record(log, "a", 2));
    EXPECT_EQ(log, (std::vector<std::string>{"a start"}));
    EXPECT_TRUE(scheduler.IsRunning(h));
    Frame();  // the frame it started in
    EXPECT_EQ(log.back(), "a start");
    Frame();
    EXPECT_EQ(log.back(), "a frame 1");
    Frame();
    // The second resumption logs "a frame 2", leaves the loop and logs the end without another
    // wait, so the routine is gone in the same frame.
    EXPECT_EQ(log.back(), "a end");
    EXPECT_FALSE(scheduler.IsRunning(h));
    EXPECT_EQ(scheduler.RunningCount(), 0u);
}

// With zero frames the body finishes inside Start(), leaving nothing to stop or query.
TEST_F(RoutineSchedulerTest, RoutineEndingBeforeItsFirstWaitGivesNoHandle) {
    RoutineHandle h = scheduler.Start(Record(log, "a", 0));
    EXPECT_FALSE(h.IsValid());
    EXPECT_EQ(log, (std::vector<std::string>{"a start", "a end"}));
}

Routine WaitThenMark(bool& done, bool realTime, float seconds) {
    if (realTime) {
        co_await WaitForSecondsRealtime(seconds);
    } else {
        co_await WaitForSeconds(seconds);
    }
    done = true;
}

TEST_F(RoutineSchedulerTest, GameTimeWaitStandsStillAtTimeScaleZeroWhileRealTimeRunsOn) {
    bool gameDone = false;
    bool realDone = false;
    scheduler.Start(WaitThenMark(gameDone, false, 0.1f));
    scheduler.Start(WaitThenMark(realDone, true, 0.1f));
    // Uses up the starting frame, so the 600 that follow all count: ten seconds of real time and
    // none of game time.
    Frame(0.0f);
    Frames(600, 0.0f);
    EXPECT_FALSE(gameDone);
    EXPECT_TRUE(realDone);
    // Time flows again: 0.1 s is exactly six frames of 1/60 s.
    Frames(5);
    EXPECT_FALSE(gameDone);
    Frame();
    EXPECT_TRUE(gameDone);
}

TEST_F(RoutineSchedulerTest, TimedWaitsEndOnTheFrameTheirLengthIsReached) {
    struct Case {
        bool realTime;
        float seconds;
        float timeScale;
        int framesToFinish;
    };
    // At half speed a frame adds 1/120 s, so 0.1 s of game time takes 12 frames, while a realtime
    // wait still takes 6. Zero and negative lengths still cost one frame, even with game time
    // standing still.
    const Case cases[] = {
        {false, 0.1f, 1.0f, 6},  {false, 0.5f, 1.0f, 30}, {false, 0.1f, 0.5f, 12},
        {true, 0.1f, 0.5f, 6},   {true, 1.0f, 2.0f, 60},  {false, 0.0f, 1.0f, 1},
        {false, -1.0f, 1.0f, 1}, {false, 0.0f, 0.0f, 1},
    };
    for (const Case& c : cases) {
        RoutineScheduler local;
        bool done = false;
        local.Start(WaitThenMark(done, c.realTime, c.seconds));
        local.Step(kFrame * c.timeScale, kFrame);  // the frame it started in
        local.StepEndOfFrame();
        int frames = 0;
        // The cap turns a wait that never ends into a failed comparison instead of a hung test.
        while (!done && frames < 1000) {
            local.Step(kFrame * c.timeScale, kFrame);
            local.StepEndOfFrame();
            ++frames;
        }
        EXPECT_EQ(frames, c.framesToFinish)
            << "real " << c.realTime << " seconds " << c.seconds << " scale " << c.timeScale;
    }
}

Routine EndOfFrameMarks(std::vector<std::string>& log) {
    co_await WaitForEndOfFrame{};
    log.push_back("end of frame");
    co_await WaitForFrame{};
    log.push_back("next frame");
}

TEST_F(RoutineSchedulerTest, EndOfFrameWaitResumesInTheSameFrame) {
    scheduler.Start(EndOfFrameMarks(log));
    scheduler.Step(kFrame, kFrame);
    EXPECT_TRUE(log.empty());
    scheduler.StepEndOfFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"end of frame"}));
    // The wait began after the previous Step(), so this very next one resumes it; no frame is
    // skipped as it is after a start.
    scheduler.Step(kFrame, kFrame);
    EXPECT_EQ(log.back(), "next frame");
}

// Flag and frame are references so that the routine sees the test's later changes; resumedAt
// copies the loop counter at the moment of resumption.
Routine UntilFlag(const bool& flag, int& resumedAt, const int& frame) {
    co_await WaitUntil([&flag] { return flag; });
    resumedAt = frame;
}

TEST_F(RoutineSchedulerTest, WaitUntilResumesInTheFirstFrameThePredicateHolds) {
    bool flag = false;
    int resumedAt = -1;
    int frame = 0;
    scheduler.Start(UntilFlag(flag, resumedAt, frame));
    for (frame = 1; frame <= 5; ++frame) {
        if (frame == 3) {
            flag = true;
        }
        Frame();
    }
    EXPECT_EQ(resumedAt, 3);
}

Routine Inner(std::vector<std::string>& log) {
    log.push_back("inner start");
    co_await WaitForSeconds(2.0f / 60.0f);
    log.push_back("inner end");
}

Routine Outer(std::vector<std::string>& log) {
    log.push_back("outer start");
    co_await Inner(log);
    log.push_back("outer after inner");
    co_await Inner(log);
    log.push_back("outer end");
}

TEST_F(RoutineSchedulerTest, AwaitedRoutineRunsToCompletionBeforeTheCallerContinues) {
    RoutineHandle h = scheduler.Start(Outer(log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"}));
    Frame();
    Frame();
    EXPECT_EQ(log.size(), 2u);
    // The first frame is the starting one, and the next two add up to the inner wait of 2/60 s.
    // The second inner routine then starts within this same step and needs two more frames.
    Frame();
    // The caller goes on in the same frame the inner routine ends.
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start", "inner end",
                                             "outer after inner", "inner start"}));
    Frames(2);
    EXPECT_EQ(log.back(), "outer end");
    EXPECT_FALSE(scheduler.IsRunning(h));
}

// The guard is held by value in the coroutine's frame, so its use count shows whether that frame
// has been destroyed. Steps rises once at the start and once per resumption.
Routine Forever(int& steps, std::shared_ptr<int> guard) {
    (void)guard;
    for (;;) {
        ++steps;
        co_await WaitForFrame{};
    }
}

TEST_F(RoutineSchedulerTest, StopByHandleEndsOnlyThatRoutineAndReleasesItsLocals) {
    int a = 0;
    int b = 0;
    auto guard = std::make_shared<int>(0);
    RoutineHandle ha = scheduler.Start(Forever(a, guard));
    RoutineHandle hb = scheduler.Start(Forever(b, nullptr));
    Frames(2);
    EXPECT_EQ(guard.use_count(), 2);
    EXPECT_TRUE(scheduler.Stop(ha));
    // Stopping an already stopped routine is harmless and reports false.
    EXPECT_FALSE(scheduler.Stop(ha));
    EXPECT_EQ(guard.use_count(), 1);
    Frames(3);
    // One step at the start plus one in the second frame; the other routine gains three more and
    // reaches 5.
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 5);
    EXPECT_FALSE(scheduler.IsRunning(ha));
    EXPECT_TRUE(scheduler.IsRunning(hb));
}

TEST_F(RoutineSchedulerTest, OwnerDeathAndStopAllEndTheOwnersRoutinesQuietly) {
    bool aliveA = true;
    int ownerB = 0;
    int stepsA = 0;
    int stepsB1 = 0;
    int stepsB2 = 0;
    int errors = 0;
    scheduler.SetErrorHandler([&](const std::string&, std::exception_ptr) { ++errors; });
    // The owner is given as an address to match, a check for being alive and a name. With the
    // check left empty, as for B, the routines run until StopAll() is called with that address.
    RoutineHandle ha =
        scheduler.Start(Forever(stepsA, nullptr), {&aliveA, [&aliveA] { return aliveA; }, "A"});
    scheduler.Start(Forever(stepsB1, nullptr), {&ownerB, {}, "B"});
    scheduler.Start(Forever(stepsB2, nullptr), {&ownerB, {}, "B"});
    Frame();
    aliveA = false;
    // A is found dead before it is resumed, so its count stays at 1 while both B routines go on to
    // 2.
    Frame();
    EXPECT_FALSE(scheduler.IsRunning(ha));
    scheduler.StopAll(&ownerB);
    Frames(2);
    EXPECT_EQ(stepsA, 1);
    EXPECT_EQ(stepsB1, 2);
    EXPECT_EQ(stepsB2, 2);
    EXPECT_EQ(scheduler.RunningCount(), 0u);
    EXPECT_EQ(errors, 0);
    // An owner that is dead from the start gets nothing run at all.
    int never = 0;
    // The counter stays at zero, so creating the coroutine runs none of its body; Start() has to
    // decide to run it.
    EXPECT_FALSE(scheduler.Start(Forever(never, nullptr), {nullptr, [] { return false; }, "dead"})
                     .IsValid());
    EXPECT_EQ(never, 0);
}

// The handle comes by reference because it is assigned only after Start() returns. The first wait
// makes sure it is filled in before Stop() reads it.
Routine StopsItself(RoutineScheduler& scheduler, RoutineHandle& self, int& after) {
    co_await WaitForFrame{};
    scheduler.Stop(self);
    co_await WaitForFrame{};
    ++after;
}

TEST_F(RoutineSchedulerTest, RoutineStoppingItselfEndsAtItsNextWait) {
    RoutineHandle self;
    int after = 0;
    self = scheduler.Start(StopsItself(scheduler, self, after));
    Frames(3);
    EXPECT_EQ(after, 0);
    EXPECT_FALSE(scheduler.IsRunning(self));
}

// In the nested form the inner call throws through the co_await, so the outer routine never
// reaches its own wait and fails in the same frame as the flat one.
Routine ThrowsAfterAFrame(bool nested) {
    if (nested) {
        co_await ThrowsAfterAFrame(false);
    }
    co_await WaitForFrame{};
    throw std::runtime_error("broken step");
}

TEST_F(RoutineSchedulerTest, ExceptionStopsOnlyTheFailingRoutineAndIsReported) {
    std::vector<std::string> reports;
    scheduler.SetErrorHandler([&](const std::string& owner, std::exception_ptr error) {
        try {
            // An exception_ptr gives no access to its message; it has to be rethrown and caught to
            // read it.
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            reports.push_back(owner + ": " + e.what());
        }
    });
    int healthy = 0;
    RoutineHandle bad = scheduler.Start(ThrowsAfterAFrame(false), {nullptr, {}, "Flat"});
    RoutineHandle badNested = scheduler.Start(ThrowsAfterAFrame(true), {nullptr, {}, "Nested"});
    RoutineHandle good = scheduler.Start(Forever(healthy, nullptr));
    Frames(3);
    // One report per started routine, under its owner's name and in starting order; the nested
    // failure is not reported twice.
    EXPECT_EQ(reports, (std::vector<std::string>{"Flat: broken step", "Nested: broken step"}));
    EXPECT_FALSE(scheduler.IsRunning(bad));
    EXPECT_FALSE(scheduler.IsRunning(badNested));
    EXPECT_TRUE(scheduler.IsRunning(good));
    EXPECT_EQ(healthy, 3);
}

Routine CatchesInner(std::string& caught) {
    try {
        co_await ThrowsAfterAFrame(false);
    } catch (const std::runtime_error& e) {
        caught = e.what();
    }
    // C++ forbids co_await inside a catch handler, so the wait that proves the routine survived
    // stands after it.
    co_await WaitForFrame{};
}

TEST_F(RoutineSchedulerTest, CallerMayCatchTheExceptionOfAnAwaitedRoutine) {
    std::string caught;
    int errors = 0;
    scheduler.SetErrorHandler([&](const std::string&, std::exception_ptr) { ++errors; });
    RoutineHandle h = scheduler.Start(CatchesInner(caught));
    Frames(2);
    EXPECT_EQ(caught, "broken step");
    EXPECT_TRUE(scheduler.IsRunning(h));
    Frame();
    EXPECT_FALSE(scheduler.IsRunning(h));
    EXPECT_EQ(errors, 0);
}

TEST_F(RoutineSchedulerTest, PausedRoutineKeepsItsPlaceAndItsWait) {
    bool done = false;
    RoutineHandle h = scheduler.Start(WaitThenMark(done, false, 3.0f / 60.0f));
    // Only the second of these frames counts, leaving 2/60 s of the wait. The ten paused frames
    // take nothing off it, so two more are needed afterwards.
    Frames(2);
    scheduler.SetPaused(h, true);
    Frames(10);
    EXPECT_FALSE(done);
    scheduler.SetPaused(h, false);
    Frame();
    EXPECT_FALSE(done);
    Frame();
    EXPECT_TRUE(done);
}

Routine StartsAnother(RoutineScheduler& scheduler, std::vector<std::string>& log) {
    co_await WaitForFrame{};
    scheduler.Start(Record(log, "child", 1));
    log.push_back("parent after start");
}

TEST_F(RoutineSchedulerTest, RoutineStartedDuringAStepWaitsForTheNextFrame) {
    scheduler.Start(StartsAnother(scheduler, log));
    Frames(2);
    // The child runs to its first wait inside the parent's call, hence its line comes first. It is
    // not resumed again in the step that started it.
    EXPECT_EQ(log, (std::vector<std::string>{"child start", "parent after start"}));
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"child start", "parent after start", "child frame 1",
                                             "child end"}));
}

}  // namespace
}  // namespace engine
