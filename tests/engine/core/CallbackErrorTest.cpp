// Every kind of callback the engine runs for game code reports what it threw the same way,
// through the log (where a log capture sees it, as the game's log window and tests do), and
// the frame goes on: component callbacks, event listeners, scene builders, routines and
// tweens, including a scheduler and a tween manager used without an engine.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneSystem.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/routines/RoutineWaits.h"
#include "engine/routines/Routines.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/support/EngineFixture.h"

namespace engine {
namespace {

using testing::EngineFixture;

// Runs a table of cases, in which each one makes a different kind of callback throw, and then
// looks for the resulting line in the captured log. The cases share one fixture, so objects made
// by an earlier case are still in the world when a later one steps the engine; a callback must
// therefore fail once and then stay quiet. Runner has no behaviour and serves as a routine's
// owner, whose type name appears in the logged line.
class Runner final : public Component {};

class ThrowsInUpdate final : public Component {
protected:
    void Update() override {
        // Comes before the throw, since nothing after it would run. Left enabled, the component
        // would throw again in the routine case, which steps the same engine, and break that
        // case's count of one.
        SetEnabled(false);  // once
        throw std::runtime_error("update failed");
    }
};

// The wait comes first so that the exception is raised when the scheduler resumes the routine in a
// later frame, not while it is being started.
Routine ThrowAfterAFrame() {
    co_await WaitForFrame{};
    throw std::invalid_argument("routine failed");
}

class CallbackErrorTest : public EngineFixture {};

TEST_F(CallbackErrorTest, WhatACallbackThrowsReachesTheLogWithWhereItHappened) {
    struct Case {
        const char* kind;
        std::function<void()> run;
        std::vector<std::string> expected;  // fragments of one exception line
    };
    Event<int> event;
    const std::vector<Case> cases = {
        {"component update",
         [&] {
             GameObject::Create("Faulty").AddComponent<ThrowsInUpdate>();
             Step();
         },
         {"ThrowsInUpdate.Update on 'Faulty'", "threw std::runtime_error: update failed"}},
        {"event listener",
         [&] {
             auto token = event.Subscribe([](int) { throw std::logic_error("listener failed"); });
             event.Raise(1);
             event.Unsubscribe(token);
         },
         {"An event listener threw std::logic_error: listener failed"}},
        {"scene builder",
         [&] {
             SceneSystem::Current()->RegisterScene(
                 "Broken", [](Scene&) { throw std::runtime_error("builder failed"); });
             (void)SceneSystem::Current()->LoadSceneNow("Broken", LoadSceneMode::Additive);
         },
         {"Building scene 'Broken' threw std::runtime_error: builder failed"}},
        {"routine of an engine",
         [&] {
             auto& owner = GameObject::Create("Runner").AddComponent<Runner>();
             (void)Routines::Start(owner, ThrowAfterAFrame());
             // More frames than the single wait needs, which also shows that a failed routine is
             // not resumed and logged again.
             Step(3);
         },
         {"A routine of Runner", "threw std::invalid_argument: routine failed"}},
        {"routine without an engine",
         [&] {
             RoutineScheduler scheduler;
             (void)scheduler.Start(ThrowAfterAFrame());
             // With no engine to drive it, the scheduler gets both of its calls by hand for each
             // frame. The routine was started without an owner, which is why the log says "no
             // object".
             for (int i = 0; i < 3; ++i) {
                 scheduler.Step(0.1f, 0.1f);
                 scheduler.StepEndOfFrame();
             }
         },
         {"A routine of no object threw std::invalid_argument: routine failed"}},
        {"tween without an engine",
         [&] {
             TweenManager tweens;
             (void)tweens.To([] { return 0.0f; }, [](float) { throw std::out_of_range("tween failed"); },
                       1.0f, 1.0f);
             // The setter throws when this step writes the tween's value. The exception must end
             // in the log, because one escaping from Step would fail the test.
             tweens.Step(0.1f, 0.1f);
         },
         {"A tween threw std::out_of_range: tween failed"}},
    };
    for (const Case& c : cases) {
        // Lines from the previous case would otherwise be counted in this one.
        log_.lines.clear();
        c.run();
        // Exactly one line is required, so double reporting fails as well as silence. Stopping
        // here on a mismatch also keeps the lines.front() call below from reading an empty list.
        ASSERT_EQ(log_.Count(LogType::Exception), 1) << c.kind;
        for (const std::string& fragment : c.expected) {
            EXPECT_TRUE(log_.Contains(fragment)) << c.kind << ": no '" << fragment << "' in '"
                                                 << log_.lines.front().message << "'";
        }
    }
}

}  // namespace
}  // namespace engine
