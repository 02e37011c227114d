// Runs resumable routines. The frame loop calls Step once per frame with the
// frame's scaled and real delta time, and StepEndOfFrame after the frame's
// updates; game code starts and stops routines through handles.
//
// A started routine runs at once up to its first wait. Each routine lives
// until it ends, is stopped, its owner dies (it then stops without a word) or
// an exception escapes it (reported to the error handler; only that routine
// stops).
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/routines/RoutineOwner.h"
#include "engine/routines/RoutineTask.h"

namespace engine {

class RoutineScheduler {
public:
    // Receives the owner's name and the exception that stopped its routine.
    using ErrorHandler = std::function<void(const std::string& ownerName, std::exception_ptr)>;

    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // An empty routine, or one whose owner is already dead, is not started
    // and yields an invalid handle; so does one that ends before its first wait.
    RoutineHandle Start(Routine routine, RoutineOwner owner = {});
    // True when the handle named a running routine. Stopping the routine that
    // is running right now takes effect at its next wait.
    bool Stop(RoutineHandle handle);
    void StopAll(const void* ownerKey);
    void StopEverything();
    // A paused routine keeps its place and its wait does not advance.
    void SetPaused(RoutineHandle handle, bool paused);

    bool IsRunning(RoutineHandle handle) const;
    std::size_t RunningCount() const;

    // One frame's routine step, after the frame's updates. A wait that began
    // during a frame is first checked in the next frame's step, so a routine
    // started in an update and waiting for a frame resumes one frame later.
    void Step(float scaledDeltaTime, float unscaledDeltaTime);
    // Resumes the routines waiting for the end of this frame and closes the frame.
    void StepEndOfFrame();

    // Replaces what is done with an exception a routine throws; by default it is
    // logged (Debug::LogThrown), so the log capture sees it.
    void SetErrorHandler(ErrorHandler handler);

private:
    RoutineTask* Find(RoutineHandle handle) const;
    bool IsDue(RoutineTask& task, float scaledDeltaTime, float unscaledDeltaTime);
    void Resume(RoutineTask& task);
    void Report(const RoutineTask& task, std::exception_ptr error);
    void Sweep();
    // The number the current frame's Step has (or will have when it runs).
    std::uint64_t CurrentFrameStep() const { return stepCount_ + (stepDoneThisFrame_ ? 0 : 1); }

    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    std::uint64_t nextId_ = 1;
    std::uint64_t stepCount_ = 0;
    bool stepDoneThisFrame_ = false;
    int busy_ = 0;  // > 0 while a step iterates or a routine body runs
    bool sweeping_ = false;
    bool destroying_ = false;
    ErrorHandler onError_;
};

}  // namespace engine
