// Sequences: placement of children and callbacks in time, chained start
// values, loops, and kill with and without completing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// Checks sequences by stepping a manager in fixed frames of a sixtieth of a second, so that times
// turn into whole frame numbers: half a second is 30 frames. Frames advances the clock and the
// frame counter together, Linear builds child tweens on local floats, and Mark makes callbacks
// that log their name with the current frame. Comparing that log with a literal list checks both
// the order and the moment of the callbacks. The floats are captured by reference and must outlive
// any stepping of their tweens.
constexpr float kFrame = 1.0f / 60.0f;

class SequenceTest : public ::testing::Test {
protected:
    // Steps frame by frame and records in which frame each event happened.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Counted before the step, so callbacks run by the first step are logged as frame 1.
            ++frame;
            tweens.Step(kFrame, kFrame);
        }
    }
    std::function<void()> Mark(std::string what) {
        // The label is copied into the callback, but the frame number is read only when it runs.
        return [this, what] { events.push_back(what + "@" + std::to_string(frame)); };
    }
    Tween Linear(float& target, float end, float duration) {
        return tweens
            .To([&target] { return target; }, [&target](float v) { target = v; }, end, duration)
            .SetEase(Ease::Linear);
    }

    TweenManager tweens;
    int frame = 0;
    std::vector<std::string> events;
};

TEST_F(SequenceTest, ChildrenAndCallbacksHappenAtTheirPlaceOnTheTimeline) {
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    Sequence seq = tweens.CreateSequence();
    seq.AppendCallback(Mark("begin"))
        .Append(Linear(a, 1.0f, 0.5f).OnComplete(Mark("a done")))  // 0 .. 30
        .Join(Linear(b, 1.0f, 0.25f).OnComplete(Mark("b done")))   // 0 .. 15
        .AppendInterval(0.25f)                                     // 30 .. 45
        .AppendCallback(Mark("after interval"))                    // 45
        .Append(Linear(c, 1.0f, 0.25f).OnStart(Mark("c start")))   // 45 .. 60
        .InsertCallback(0.1f, Mark("inserted"));                   // 6
    seq.OnComplete(Mark("sequence done"));
    // The appended parts add up to 0.5 + 0.25 + 0.25. The joined tween runs beside the first one
    // and the inserted callback falls inside it, so neither adds length.
    EXPECT_FLOAT_EQ(seq.Duration(), 1.0f);

    Frames(1);
    // Brings the total to 15 frames, or 0.25 s: the first tween is halfway and the joined one has
    // just ended.
    Frames(14);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_EQ(b, 1.0f);
    Frames(60);
    EXPECT_EQ(events,
              (std::vector<std::string>{"begin@1", "inserted@6", "b done@15", "a done@30",
                                        "after interval@45", "c start@45", "sequence done@60"}));
    EXPECT_EQ(c, 1.0f);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, ChildStartingWhereAnotherEndsTakesItsStartValueThen) {
    // A key flying from cell to cell: each move starts where the last ended.
    float x = 0.0f;
    Sequence seq = tweens.CreateSequence();
    seq.Append(Linear(x, 10.0f, 0.5f)).Append(Linear(x, 4.0f, 0.5f));
    // 15 frames into the second move, halfway from 10 to 4, which is 7. Had it taken its start
    // value when the sequence was built, it would run from 0 and give 2.
    Frames(45);
    EXPECT_NEAR(x, 7.0f, 1e-3f);
    // Even when one big step jumps over the hand-over.
    TweenManager local;
    float y = 0.0f;
    Sequence jump = local.CreateSequence();
    jump.Append(
            local.To([&] { return y; }, [&](float v) { y = v; }, 10.0f, 0.5f).SetEase(Ease::Linear))
        .Append(
            local.To([&] { return y; }, [&](float v) { y = v; }, 4.0f, 0.5f).SetEase(Ease::Linear));
    // The first move must be brought to its end of 10 before the second reads its start value,
    // even though no step lands between them.
    local.Step(0.75f, 0.75f);
    EXPECT_NEAR(y, 7.0f, 1e-3f);
}

TEST_F(SequenceTest, KillWithCompletingRunsEveryRemainingCallbackInOrder) {
    float a = 0.0f;
    float b = 0.0f;
    Sequence seq = tweens.CreateSequence();
    seq.Append(Linear(a, 1.0f, 0.5f).OnComplete(Mark("a")))
        .AppendCallback(Mark("between"))
        .Append(Linear(b, 2.0f, 0.5f).OnComplete(Mark("b")))
        .OnComplete(Mark("seq"));
    Frames(10);
    // The second move has not started yet, but it still runs to its end, and the callbacks all
    // fall in frame 10 because no further step is needed.
    seq.Kill(true);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 2.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"a@10", "between@10", "b@10", "seq@10"}));
}

TEST_F(SequenceTest, KillWithoutCompletingStopsEverythingWhereItIs) {
    float a = 0.0f;
    Tween child = Linear(a, 1.0f, 0.5f).OnComplete(Mark("a"));
    Sequence seq = tweens.CreateSequence();
    seq.Append(child).AppendCallback(Mark("after"));
    Frames(15);
    // Killing the child has no effect while a sequence owns it, not even with completing: the
    // value stays at 0.5 and its OnComplete does not run.
    child.Kill(true);  // children move with their sequence only
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    seq.Kill();
    Frames(60);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(child.IsActive());
}

TEST_F(SequenceTest, RestartLoopsReplayChildrenFromTheirStartValues) {
    float a = 0.0f;
    int completes = 0;
    Sequence seq = tweens.CreateSequence();
    seq.Append(Linear(a, 1.0f, 0.25f).OnComplete([&] { ++completes; }))
        .AppendInterval(0.25f)
        .SetLoops(2, LoopType::Restart);
    // A loop is 0.25 s of movement plus 0.25 s of waiting, 30 frames in all. Frame 31 is therefore
    // one frame into a 15-frame move that started from 0 again, which gives 1/15.
    Frames(31);  // one frame into the second loop's move
    EXPECT_NEAR(a, 1.0f / 15.0f, 1e-4f);
    EXPECT_EQ(completes, 1);
    Frames(30);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(completes, 2);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, YoyoSequencePlaysItsChildrenBack) {
    float a = 0.0f;
    Sequence seq = tweens.CreateSequence();
    seq.Append(Linear(a, 1.0f, 0.5f)).SetLoops(2, LoopType::Yoyo);
    // 30 frames forward and 15 back leave the child halfway. The last 15 return it to its start
    // value exactly.
    Frames(45);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    Frames(15);
    EXPECT_EQ(a, 0.0f);
}

TEST_F(SequenceTest, BuildingMistakesAreRefused) {
    float a = 0.0f;
    Sequence started = tweens.CreateSequence();
    started.AppendInterval(1.0f);
    // One step is enough to start the sequence, and from then on its timeline can no longer be
    // extended.
    Frames(1);
    EXPECT_THROW(started.Append(Linear(a, 1.0f, 1.0f)), std::logic_error);

    Sequence seq = tweens.CreateSequence();
    Tween child = Linear(a, 1.0f, 1.0f);
    seq.Append(child);
    EXPECT_THROW(tweens.CreateSequence().Append(child), std::logic_error);
    // An endless child has no end, so nothing could be placed after it on the timeline.
    EXPECT_THROW(seq.Append(Linear(a, 1.0f, 1.0f).SetLoops(-1)), std::logic_error);
    Tween running = Linear(a, 1.0f, 1.0f);
    Frames(1);
    EXPECT_THROW(seq.Append(running), std::logic_error);
    Tween gone = tweens.DelayedCall(0.0f, [] {});
    Frames(1);
    EXPECT_THROW(seq.Append(gone), std::logic_error);
}

}  // namespace
}  // namespace engine
