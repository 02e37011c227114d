// Value tweens and delayed calls: timing, start values, kill with and
// without completing, time scale, loops, restart, dead targets and errors.
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

// Steps a manager in fixed frames of a sixtieth of a second and checks value tweens and delayed
// calls after known frame counts. Frames feeds each step a scaled and an unscaled time, so a test
// can stop game time while real time goes on. Move tweens the fixture's value member, and
// callbacks append to log so that their order can be compared. Tweens belong to the manager: a
// Tween is a handle that can outlast what it refers to, which several tests rely on.
constexpr float kFrame = 1.0f / 60.0f;

class TweenManagerTest : public ::testing::Test {
protected:
    void Frames(int n, float timeScale = 1.0f) {
        for (int i = 0; i < n; ++i) {
            // Only the first argument, game time, is scaled. The second stays real time, which is
            // what unscaled tweens follow.
            tweens.Step(kFrame * timeScale, kFrame);
        }
    }
    Tween Move(float end, float duration) {
        return tweens.To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }

    TweenManager tweens;
    float value = 0.0f;
    std::vector<std::string> log;
};

TEST_F(TweenManagerTest, MovesFromTheValueAtItsStartAndLandsExactlyOnTheEnd) {
    value = 2.0f;
    Tween t = Move(4.0f, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f);
    Frames(10);
    // Still in its delay: the value is untouched and may change meanwhile.
    EXPECT_EQ(value, 2.0f);
    // The start value is read when the delay ends, not when the tween is created. The move
    // therefore runs from 0 to 4 and is at 2 halfway, where a start of 2 would have given 3.
    value = 0.0f;
    Frames(5);  // delay over
    Frames(15);
    EXPECT_NEAR(value, 2.0f, 1e-4f);
    // 29 of the 30 frames of movement are done, so the tween must still be alive. The next frame
    // lands on the end value and removes it.
    Frames(14);
    EXPECT_TRUE(t.IsActive());
    Frames(1);
    EXPECT_EQ(value, 4.0f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenManagerTest, CallbacksRunInOrderOnce) {
    int updates = 0;
    Move(1.0f, 0.1f)
        .OnStart([this] { log.push_back("start"); })
        .OnUpdate([&updates] { ++updates; })
        .OnComplete([this] { log.push_back("complete"); })
        .OnKill([this] { log.push_back("kill"); });
    Frames(20);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "complete", "kill"}));
    // 0.1 s is six frames, and the final one still counts as an update. The 14 frames after that
    // add none.
    EXPECT_EQ(updates, 6);
}

TEST_F(TweenManagerTest, KillWithoutCompletingLeavesTheValueAndSkipsOnComplete) {
    Tween t = Move(1.0f, 1.0f)
                  .SetEase(Ease::Linear)
                  .OnComplete([this] { log.push_back("complete"); })
                  .OnKill([this] { log.push_back("kill"); });
    Frames(30);
    t.Kill();
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    EXPECT_FALSE(t.IsActive());
    t.Kill(true);  // a stale handle does nothing
    Frames(60);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    EXPECT_EQ(log, (std::vector<std::string>{"kill"}));
}

TEST_F(TweenManagerTest, KillWithCompletingJumpsToTheEndAndRunsOnComplete) {
    Tween t = Move(1.0f, 1.0f).OnComplete([this] { log.push_back("complete"); }).OnKill([this] {
        log.push_back("kill");
    });
    Frames(3);
    t.Kill(true);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"complete", "kill"}));
    // Even one that never started takes its start value first and then ends.
    value = 5.0f;
    // The delay has not passed and no step has run, yet the kill still brings the value to its
    // end.
    Move(7.0f, 1.0f).SetDelay(2.0f).Kill(true);
    EXPECT_EQ(value, 7.0f);
}

TEST_F(TweenManagerTest, GameTimeTweenWaitsAtTimeScaleZeroWhileUnscaledRunsOn) {
    float unscaled = 0.0f;
    Move(1.0f, 0.5f);
    tweens.To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 0.5f)
        .UseUnscaledTime();
    // Thirty frames of zero game time: the unscaled tween finishes its half second while the other
    // has not moved.
    Frames(30, 0.0f);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(unscaled, 1.0f);
    Frames(30);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenManagerTest, LoopsRestartOrGoBackAndForth) {
    struct Case {
        LoopType type;
        int frames;
        float expected;
    };
    // One loop is 0.5 s = 30 frames from 0 to 1, linear; three loops.
    const Case cases[] = {
        {LoopType::Restart, 15, 0.5f}, {LoopType::Restart, 45, 0.5f},
        {LoopType::Restart, 90, 1.0f}, {LoopType::Yoyo, 40, 0.6666667f},
        {LoopType::Yoyo, 60, 0.0f},    {LoopType::Yoyo, 75, 0.5f},
        {LoopType::Yoyo, 90, 1.0f},
    };
    for (const Case& c : cases) {
        TweenManager local;
        float v = 0.0f;
        int steps = 0;
        local.To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.5f)
            .SetEase(Ease::Linear)
            .SetLoops(3, c.type)
            .OnStepComplete([&steps] { ++steps; });
        for (int i = 0; i < c.frames; ++i) {
            local.Step(kFrame, kFrame);
        }
        EXPECT_NEAR(v, c.expected, 1e-4f) << "frames " << c.frames;
        // Integer division counts the finished loops: 40 frames give 1 and 75 give 2. The last
        // loop counts as a step as well.
        EXPECT_EQ(steps, c.frames / 30) << "frames " << c.frames;
    }
}

TEST_F(TweenManagerTest, EndlessLoopCompletesAtTheEndOfItsCurrentLoopWhenKilledWithCompleting) {
    bool completed = false;
    Tween t = Move(1.0f, 0.5f).SetLoops(-1).OnComplete([&] { completed = true; });
    // Twenty full loops pass without OnComplete, which an endless tween reaches only through the
    // completing kill below.
    Frames(600);
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(completed);
    t.Kill(true);
    EXPECT_EQ(value, 1.0f);
    EXPECT_TRUE(completed);
}

TEST_F(TweenManagerTest, KeptTweenCanBeRestartedAndPlayedBackwards) {
    int completes = 0;
    Tween t =
        Move(1.0f, 0.5f).SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] { ++completes; });
    Frames(40);
    EXPECT_EQ(value, 1.0f);
    // With auto-kill off, a finished tween stays in the manager but stops playing, so its handle
    // can still be used.
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    t.PlayBackwards();
    Frames(15);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    Frames(30);
    EXPECT_EQ(value, 0.0f);
    t.Restart();
    Frames(30);
    EXPECT_EQ(value, 1.0f);
    // One completion from the first run and one after the restart. Playing backwards to the start
    // added none.
    EXPECT_EQ(completes, 2);
    t.Pause();
    // Restart writes the start value at once, without waiting for a step, and also lifts the
    // pause.
    t.Restart();
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(t.IsPlaying());
}

TEST_F(TweenManagerTest, PausedTweenHoldsItsValue) {
    Tween t = Move(1.0f, 0.5f).SetEase(Ease::Linear);
    Frames(15);
    t.Pause();
    Frames(100);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    t.Play();
    Frames(15);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenManagerTest, TweenOfADeadTargetStopsQuietly) {
    bool alive = true;
    int sets = 0;
    Tween t = tweens
                  .To([this] { return value; },
                      [&](float v) {
                          ++sets;
                          value = v;
                      },
                      1.0f, 1.0f)
                  .SetTarget([&alive] { return alive; })
                  .OnComplete([this] { log.push_back("complete"); })
                  .OnKill([this] { log.push_back("kill"); });
    Frames(5);
    alive = false;
    const int setsBefore = sets;
    Frames(100);
    // Once the target reports itself dead the setter is not called again, so nothing is written
    // through a captured object that may be gone. Neither OnComplete nor OnKill runs, and the
    // later kill finds a stale handle.
    EXPECT_EQ(sets, setsBefore);
    EXPECT_FALSE(t.IsActive());
    t.Kill(true);
    EXPECT_TRUE(log.empty());
}

TEST_F(TweenManagerTest, DelayedCallRunsOnceAfterItsDelayUnlessKilled) {
    int calls = 0;
    tweens.DelayedCall(0.5f, [&calls] { ++calls; });
    // Adding 100 would make a wrongly run call stand out from the 1 and 10 that the other two add.
    Tween cancelled = tweens.DelayedCall(0.5f, [&calls] { calls += 100; });
    Tween realTime = tweens.DelayedCall(0.1f, [&calls] { calls += 10; }).UseUnscaledTime();
    // Six frames are the 0.1 s of the unscaled call. No game time passes, so the other two calls
    // have not begun to count down.
    Frames(6, 0.0f);
    EXPECT_EQ(calls, 10);
    cancelled.Kill();
    // One frame short of the 30 that make 0.5 s, which pins the call to the exact frame.
    Frames(29);
    EXPECT_EQ(calls, 10);
    Frames(1);
    EXPECT_EQ(calls, 11);
    Frames(60);
    EXPECT_EQ(calls, 11);
    // Killing with completing runs the call at once.
    tweens.DelayedCall(5.0f, [&calls] { calls = -1; }).Kill(true);
    EXPECT_EQ(calls, -1);
}

TEST_F(TweenManagerTest, TweenCreatedDuringAStepFirstMovesInTheNextStep) {
    float second = 0.0f;
    Move(1.0f, kFrame).OnComplete([&] {
        // Created while the manager is still inside Step. It must not move in that same step, so
        // after one more frame it has done one of its two frames and stands at 0.5.
        tweens.To([&] { return second; }, [&](float v) { second = v; }, 1.0f, 2 * kFrame)
            .SetEase(Ease::Linear);
    });
    Frames(1);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(second, 0.0f);
    Frames(1);
    EXPECT_NEAR(second, 0.5f, 1e-5f);
}

TEST_F(TweenManagerTest, ExceptionFromACallbackStopsOnlyThatTweenAndIsReported) {
    std::vector<std::string> errors;
    tweens.SetErrorHandler([&](std::exception_ptr e) {
        try {
            // An exception_ptr cannot be inspected directly, so it is thrown again here to get at
            // its message.
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            errors.push_back(ex.what());
        }
    });
    float other = 0.0f;
    Tween bad = Move(1.0f, 0.5f).OnUpdate([] { throw std::runtime_error("bad update"); });
    tweens.To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 0.5f);
    // Long enough for both tweens to finish. A single error shows that the failing one was dropped
    // after its first update, while the other still reached its end.
    Frames(40);
    EXPECT_EQ(errors, (std::vector<std::string>{"bad update"}));
    EXPECT_FALSE(bad.IsActive());
    EXPECT_EQ(other, 1.0f);
}

TEST_F(TweenManagerTest, KillAllCompletesOrDropsEverything) {
    int completes = 0;
    Move(1.0f, 1.0f).OnComplete([&] { ++completes; });
    tweens.DelayedCall(1.0f, [&] { ++completes; });
    tweens.KillAll(true);
    // The value tween and the delayed call each count once, although no step has run.
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

}  // namespace
}  // namespace engine
