// Routines on the running engine: stepped by the frame loop, owned by
// components, stopped with their owners, errors logged with the owner.
#include "engine/routines/Routines.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/routines/RoutineWaits.h"
#include "engine/support/EngineFixture.h"

namespace engine {
namespace {

using testing::EngineFixture;

// Counts frames in a routine it starts itself, as a game component would.
class Ticker : public Component {
public:
    // Goes up once for each completed wait, so it is still 0 after the frame that runs Start.
    int ticks = 0;
    bool finished = false;
    RoutineHandle handle;
    // Zero or less picks the one-frame wait. The tests set it before the first Step, because Start
    // hands over the routine then.
    float waitSeconds = 0.0f;
    bool realTime = false;

protected:
    void Start() override { handle = Routines::Start(*this, Run()); }

private:
    // The loop has no exit, so once the routine has started, IsRunning turns false only when
    // something outside stops it.
    Routine Run() {
        for (;;) {
            if (waitSeconds > 0.0f) {
                if (realTime) {
                    co_await WaitForSecondsRealtime(waitSeconds);
                } else {
                    co_await WaitForSeconds(waitSeconds);
                }
            } else {
                co_await WaitForFrame{};
            }
            ++ticks;
        }
    }
};

class RoutinesTest : public EngineFixture {};

TEST_F(RoutinesTest, ComponentRoutineIsSteppedByTheFrameLoop) {
    Ticker& ticker = GameObject::Create("Ticker").AddComponent<Ticker>();
    Step();  // Start runs, the routine waits for the next frame
    EXPECT_EQ(ticker.ticks, 0);
    Step(5);
    EXPECT_EQ(ticker.ticks, 5);
    EXPECT_TRUE(Routines::IsRunning(ticker.handle));
}

TEST_F(RoutinesTest, GameTimeWaitsHoldAtTimeScaleZeroAndRealTimeWaitsGoOn) {
    GameObject& object = GameObject::Create("Clocks");
    Ticker& game = object.AddComponent<Ticker>();
    game.waitSeconds = 0.5f;
    Ticker& real = object.AddComponent<Ticker>();
    real.waitSeconds = 0.5f;
    real.realTime = true;
    // Starts both waits before the time scale drops to zero.
    Step();
    Time::SetTimeScale(0.0f);
    Step(60);
    EXPECT_EQ(game.ticks, 0);
    // Two ticks of 0.5 s mean the 60 frames span at least 1 s and less than 1.5 s of real time.
    EXPECT_EQ(real.ticks, 2);
    Time::SetTimeScale(1.0f);
    Step(30);
    EXPECT_EQ(game.ticks, 1);
}

TEST_F(RoutinesTest, RoutineStopsWhenItsObjectIsDeactivatedOrDestroyed) {
    GameObject& a = GameObject::Create("A");
    Ticker& ta = a.AddComponent<Ticker>();
    GameObject& b = GameObject::Create("B");
    Ticker& tb = b.AddComponent<Ticker>();
    Step(3);
    // Copied out because the component holding the handle goes away with its object.
    const RoutineHandle ofB = tb.handle;
    EXPECT_TRUE(Routines::IsRunning(ofB));
    a.SetActive(false);
    Object::Destroy(b);
    Step(3);
    EXPECT_FALSE(Routines::IsRunning(ta.handle));
    EXPECT_FALSE(Routines::IsRunning(ofB));
    // Reactivating does not bring a stopped routine back.
    a.SetActive(true);
    const int before = ta.ticks;
    Step(3);
    EXPECT_EQ(ta.ticks, before);
    // Being stopped with its owner is a normal end for a routine, so nothing is logged.
    EXPECT_EQ(log_.Count(LogType::Exception) + log_.Count(LogType::Error), 0);
}

TEST_F(RoutinesTest, DisablingOnlyTheComponentKeepsItsRoutine) {
    Ticker& t = GameObject::Create("T").AddComponent<Ticker>();
    Step(2);
    t.SetEnabled(false);
    Step(2);
    EXPECT_TRUE(Routines::IsRunning(t.handle));
    // The first frame starts the routine, the second gives tick 1, and the two frames while
    // disabled give ticks 2 and 3.
    EXPECT_EQ(t.ticks, 3);
}

TEST_F(RoutinesTest, StartingOnAnInactiveObjectIsRefusedWithAnError) {
    GameObject& object = GameObject::Create("Sleeper");
    Ticker& t = object.AddComponent<Ticker>();
    object.SetActive(false);
    bool ran = false;
    // The flag is a parameter, not a capture: a coroutine frame keeps its parameters but not the
    // closure the lambda's captures live in.
    auto body = [](bool& flag) -> Routine {
        flag = true;
        co_return;
    };
    EXPECT_FALSE(Routines::Start(t, body(ran)).IsValid());
    // Still false although body(ran) was called, so creating a Routine runs none of its body.
    EXPECT_FALSE(ran);
    EXPECT_TRUE(log_.Contains("Sleeper"));
}

Routine FailsNextFrame() {
    // Moves the throw out of Start and into a later resume by the frame loop.
    co_await WaitForFrame{};
    throw std::runtime_error("routine broke");
}

class Failing : public Component {
protected:
    void Start() override { Routines::Start(*this, FailsNextFrame()); }
};

TEST_F(RoutinesTest, ExceptionInARoutineIsLoggedWithItsOwnerAndTheFrameGoesOn) {
    GameObject::Create("Breaker").AddComponent<Failing>();
    Ticker& healthy = GameObject::Create("Healthy").AddComponent<Ticker>();
    Step(3);
    EXPECT_EQ(log_.Count(LogType::Exception), 1);
    EXPECT_TRUE(log_.Contains("routine broke"));
    EXPECT_TRUE(log_.Contains("Breaker"));
    // Frame 1 starts the routine and frames 2 and 3 each tick, including the frame in which the
    // other one throws.
    EXPECT_EQ(healthy.ticks, 2);
}

// The journal is held by reference across the wait, so it must outlive the routine.
Routine EndOfFrameProbe(std::vector<std::string>& journal) {
    co_await WaitForEndOfFrame{};
    journal.push_back("end of frame " + std::to_string(Time::frameCount()));
}

TEST_F(RoutinesTest, EndOfFrameWaitResumesAfterTheFrameIsPresented) {
    std::vector<std::string> journal;
    Routines::Start(EndOfFrameProbe(journal));
    Step();
    // One Step is enough: the wait ends within frame 1 and not at the start of frame 2.
    EXPECT_EQ(journal, (std::vector<std::string>{"end of frame 1"}));
    EXPECT_EQ(platform_.presentedFrames(), 1);
}

}  // namespace
}  // namespace engine
