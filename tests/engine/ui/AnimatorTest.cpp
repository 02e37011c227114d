// The trigger-driven animator: transitions, clip ends and sampling.
#include "engine/ui/Animator.h"

#include <gtest/gtest.h>

#include "engine/ui/UiFixture.h"

namespace engine::testing {
namespace {

// Builds one animator with three clips and records what it reports: clip ends go to one list,
// sampled times to another. Tests push it along with triggers and explicit Advance calls, or let
// the engine's frames do it, then compare the state and both lists.
class AnimatorTest : public UiFixture {
protected:
    AnimatorTest() : animator_(GameObject::Create("Animated").AddComponent<Animator>()) {
        animator_.AddState(AnimationClip{"Idle", 1.0f, true, "", nullptr});
        // Enter does not loop and names Idle as its follower, so its end leads back there without
        // a trigger.
        animator_.AddState(AnimationClip{"Enter", 0.5f, false, "Idle",
                                         [this](GameObject&, float t) { samples_.push_back(t); }});
        // With no follower named, Exit holds its state after ending.
        animator_.AddState(AnimationClip{"Exit", 0.25f, false, "", nullptr});
        animator_.AddTransition("Show", "Idle", "Enter");
        // The empty source state lets Hide apply from whichever state is current.
        animator_.AddTransition("Hide", "", "Exit");
        animator_.onClipEnded.Subscribe(
            [this](const std::string& clip) { ended_.push_back(clip); });
    }
    Animator& animator_;
    std::vector<std::string> ended_;
    std::vector<float> samples_;
};

TEST_F(AnimatorTest, TriggerPlaysAClipThatEndsOnceAndMovesOn) {
    EXPECT_EQ(animator_.currentState(), "Idle");  // the first state is the default
    animator_.SetTrigger("Show");
    EXPECT_EQ(animator_.currentState(), "Enter");
    animator_.Advance(0.25f);
    EXPECT_FLOAT_EQ(animator_.normalizedTime(), 0.5f);
    // 0.25 + 0.3 = 0.55 s overshoots the 0.5 s clip, yet the last sample is held at 1.0 and the
    // end is reported once.
    animator_.Advance(0.3f);
    EXPECT_EQ(ended_, (std::vector<std::string>{"Enter"}));
    EXPECT_EQ(animator_.currentState(), "Idle");
    EXPECT_EQ(samples_, (std::vector<float>{0.0f, 0.5f, 1.0f}));
}

TEST_F(AnimatorTest, TriggersWaitForTheirStateAndAnyStateTransitionsAlwaysApply) {
    animator_.SetTrigger("Hide");
    EXPECT_EQ(animator_.currentState(), "Exit");
    animator_.SetTrigger("Show");  // only from Idle: stays set
    EXPECT_EQ(animator_.currentState(), "Exit");
    EXPECT_TRUE(animator_.IsTriggerSet("Show"));
    animator_.Advance(1.0f);  // Exit ends and stays; Show still cannot apply
    animator_.Advance(1.0f);
    EXPECT_EQ(ended_, (std::vector<std::string>{"Exit"}));
    animator_.Play("Idle");
    // A zero-length advance is enough for the waiting Show to be taken up, now that Idle is
    // current.
    animator_.Advance(0.0f);
    EXPECT_EQ(animator_.currentState(), "Enter");
    animator_.ResetTrigger("Show");
}

TEST_F(AnimatorTest, LoopingClipReportsEachRoundAndRunsOnGameTime) {
    // Idle is 1 s long, so 61 frames cross its end once; the extra frame keeps rounding in the
    // summed time from mattering.
    Step(61);  // a little over one second of game time at 1/60 s a frame
    EXPECT_EQ(ended_, (std::vector<std::string>{"Idle"}));
}

}  // namespace
}  // namespace engine::testing
