// The things a routine can `co_await`: the next frame, the end of the current
// frame, seconds of game (scaled) time, seconds of real time, or a condition.
// Game-time waits stand still while the time scale is 0; real-time waits run on.
#pragma once

#include <functional>
#include <utility>

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineTask.h"
#include "engine/routines/RoutineWait.h"

namespace engine {

namespace routine_detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { ParkRoutine(h, std::move(wait)); }
    void await_resume() const noexcept {}
};
}  // namespace routine_detail

// Resumes in the next frame's routine step.
struct WaitForFrame {
    auto operator co_await() const {
        return routine_detail::WaitAwaiter{{RoutineWait::Kind::NextFrame, 0.0, {}}};
    }
};

// Resumes once this frame's updates are done (the scheduler's end-of-frame step).
struct WaitForEndOfFrame {
    auto operator co_await() const {
        return routine_detail::WaitAwaiter{{RoutineWait::Kind::EndOfFrame, 0.0, {}}};
    }
};

// Resumes after the given seconds of scaled game time have passed.
struct WaitForSeconds {
    float seconds = 0.0f;
    explicit WaitForSeconds(float s) : seconds(s) {}
    auto operator co_await() const {
        return routine_detail::WaitAwaiter{{RoutineWait::Kind::GameSeconds, seconds, {}}};
    }
};

// Resumes after the given seconds of real time, whatever the time scale.
struct WaitForSecondsRealtime {
    float seconds = 0.0f;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    auto operator co_await() const {
        return routine_detail::WaitAwaiter{{RoutineWait::Kind::RealSeconds, seconds, {}}};
    }
};

// Resumes in the first frame step in which the predicate answers true.
struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    auto operator co_await() const {
        return routine_detail::WaitAwaiter{{RoutineWait::Kind::Until, 0.0, predicate}};
    }
};

}  // namespace engine
