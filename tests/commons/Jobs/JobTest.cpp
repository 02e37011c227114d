// Jobs: run, pause, kill and children; the demonstration panel's sample jobs.
#include "commons/Jobs/Job.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "commons/Jobs/JobManagerGUI.h"
#include "engine/routines/RoutineWaits.h"
#include "engine/support/EngineFixture.h"

namespace korvel::Commons::Jobs {
namespace {

// A small routine writes one entry per frame into this shared list, and the tests wrap it in jobs,
// step the engine and compare what was written. Each test that watches the end of a job subscribes
// to its jobComplete and stores the killed flag as 0 or 1, so the vector shows both how the job
// ended and that it ended once.
std::vector<std::string> steps;

// The name is taken by value because the coroutine keeps its parameters across waits; a reference
// to the caller's temporary string would dangle after the first one.
engine::Routine Counting(std::string name, int count) {
    for (int i = 0; i < count; ++i) {
        steps.push_back(name + std::to_string(i));
        co_await engine::WaitForFrame();
    }
}

class JobTest : public engine::testing::EngineFixture {
protected:
    JobTest() { steps.clear(); }
    std::vector<int> completions;
};

TEST_F(JobTest, RunsItsRoutineAndReportsCompletion) {
    auto job = Job::Make(Counting("a", 3));
    engine::Subscription s =
        job->jobComplete.SubscribeScoped([this](bool killed) { completions.push_back(killed); });
    EXPECT_TRUE(job->Running());
    // Three entries need only a few frames; the spare steps would reveal a fourth entry or a
    // second completion.
    Step(8);
    EXPECT_EQ(steps, (std::vector<std::string>{"a0", "a1", "a2"}));
    EXPECT_FALSE(job->Running());
    EXPECT_EQ(completions, std::vector<int>{0});
}

TEST_F(JobTest, APausedJobWaitsAndAKilledOneReportsIt) {
    // With false as second argument the job is made but waits for Start.
    auto job = Job::Make(Counting("p", 100), false);
    engine::Subscription s =
        job->jobComplete.SubscribeScoped([this](bool killed) { completions.push_back(killed); });
    Step(3);
    EXPECT_TRUE(steps.empty());  // not started
    job->Start();
    Step(4);
    const std::size_t before = steps.size();
    EXPECT_GT(before, 0u);
    job->Pause();
    Step(5);
    // One more entry may still land after Pause, so the exact count is taken only after these
    // steps.
    EXPECT_LE(steps.size(), before + 1);
    const std::size_t paused = steps.size();
    job->Kill();
    Step(3);
    EXPECT_EQ(steps.size(), paused);
    EXPECT_EQ(completions, std::vector<int>{1});
}

TEST_F(JobTest, ChildrenRunAfterTheParentMostRecentFirst) {
    auto parent = Job::Make(Counting("parent", 1), false);
    auto alpha = parent->CreateAndAddChildJob(Counting("alpha", 1));
    auto beta = parent->CreateAndAddChildJob(Counting("beta", 1));
    auto gamma = parent->CreateAndAddChildJob(Counting("gamma", 1));
    // Gamma was added last and would have run first; once removed it leaves no entry, and beta
    // comes before alpha.
    parent->RemoveChildJob(gamma);
    engine::Subscription s =
        parent->jobComplete.SubscribeScoped([this](bool killed) { completions.push_back(killed); });
    parent->Start();
    Step(15);
    EXPECT_EQ(steps, (std::vector<std::string>{"parent0", "beta0", "alpha0"}));
    // The parent reports once for the whole family, with its children's entries already written.
    EXPECT_EQ(completions, std::vector<int>{0});
}

TEST_F(JobTest, ADelayedKillComesFromItsTimer) {
    auto job = Job::Make(Counting("d", 100000));
    engine::Subscription s =
        job->jobComplete.SubscribeScoped([this](bool killed) { completions.push_back(killed); });
    job->Kill(0.9f);  // whole seconds: at once
    // The kill arrives from a timer outside the frame steps, so the loop gives it real time: up to
    // 500 turns of at least 2 ms, about a second, ending as soon as the completion is seen.
    for (int i = 0; i < 500 && completions.empty(); ++i) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(completions, std::vector<int>{1});
}

TEST_F(JobTest, ThePanelsSampleJobLogsEachIterationAndItsEnd) {
    auto& panel = engine::GameObject::Create("Jobs").AddComponent<JobManagerGUI>();
    panel.Press("Make ans Start 5 iteration job");
    // 480 frames are eight seconds at 60 frames a second, enough for the five iterations. The log
    // texts are checked only in builds without NDEBUG.
    for (int i = 0; i < 60 * 8; ++i)
        Step();
#ifndef NDEBUG
    EXPECT_TRUE(log_.Contains("writing log 5 of 5"));
    EXPECT_TRUE(log_.Contains("job done. was it killed? False"));
#endif
    panel.Press("Run Job With 5 Children");
    for (int i = 0; i < 60 * 9; ++i)
        Step();
#ifndef NDEBUG
    EXPECT_TRUE(log_.Contains("Job number 0"));
    EXPECT_TRUE(log_.Contains("parent job done"));
#endif
}

}  // namespace
}  // namespace korvel::Commons::Jobs
