// Stepping, stopping and error reporting of resumable routines.
#include "engine/routines/RoutineScheduler.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/Debug.h"

namespace engine {

namespace {
// Timed waits finish when less than this remains, so that waits which are a
// whole number of fixed frame steps (0.1 s at 1/60 s) end on the frame the
// arithmetic says, not one later because of rounding.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

// Keeps a list of coroutine tasks and resumes those whose wait is over. Awaiting a wait ends in
// ParkRoutine, which stores the wait and the suspended frame in the task; a later step checks the
// wait and resumes that frame up to its next wait or its end. Stopping only sets a flag, and Sweep
// frees the coroutine frames once no step or routine body is running. Each frame needs Step before
// StepEndOfFrame, because the step numbers that hold back new waits rely on that order.
void ParkRoutine(Routine::Handle h, RoutineWait wait) {
    RoutineTask* task = h.promise().task;
    if (task == nullptr) {
        throw std::logic_error("[Routine] a wait was awaited outside a scheduled routine");
    }
    task->wait = std::move(wait);
    task->leaf = h;
}

RoutineScheduler::RoutineScheduler()
    : onError_([](const std::string& owner, std::exception_ptr error) {
          Debug::LogThrown("A routine of " + (owner.empty() ? std::string("no object") : owner),
                           error);
      }) {}

RoutineScheduler::~RoutineScheduler() {
    // Frames are destroyed with the tasks; locals of the routines go with
    // them and may still call in, so nothing may start or be swept meanwhile.
    destroying_ = true;
    sweeping_ = true;
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        tasks_[i]->stopped = true;
        if (auto root = std::exchange(tasks_[i]->root, {})) {
            root.destroy();
        }
    }
}

void RoutineScheduler::SetErrorHandler(ErrorHandler handler) {
    onError_ = std::move(handler);
}

RoutineHandle RoutineScheduler::Start(Routine routine, RoutineOwner owner) {
    if (destroying_ || !routine.IsValid() || routine.IsDone() || !owner.IsAlive()) {
        return {};
    }
    auto task = std::make_unique<RoutineTask>();
    task->id = nextId_++;
    // The task owns the coroutine frame from here on. Its root is a bare handle, so Sweep or the
    // destructor has to destroy it.
    task->root = routine.Release();
    task->leaf = task->root;
    task->owner = std::move(owner);
    task->root.promise().task = task.get();
    RoutineTask& ref = *task;
    tasks_.push_back(std::move(task));

    Resume(ref);
    // The handle and the flag are copied before Sweep, which may free the task behind ref.
    RoutineHandle handle{ref.id};
    bool alive = !ref.stopped;
    Sweep();
    return alive ? handle : RoutineHandle{};
}

RoutineTask* RoutineScheduler::Find(RoutineHandle handle) const {
    if (!handle.IsValid()) {
        return nullptr;
    }
    for (const auto& task : tasks_) {
        if (task->id == handle.id) {
            return task->stopped ? nullptr : task.get();
        }
    }
    return nullptr;
}

bool RoutineScheduler::Stop(RoutineHandle handle) {
    RoutineTask* task = Find(handle);
    if (task == nullptr) {
        return false;
    }
    task->stopped = true;
    Sweep();
    return true;
}

void RoutineScheduler::StopAll(const void* ownerKey) {
    for (auto& task : tasks_) {
        // Routines started without an owner have a null key, so a null ownerKey stops all of
        // those.
        if (task->owner.key == ownerKey) {
            task->stopped = true;
        }
    }
    Sweep();
}

void RoutineScheduler::StopEverything() {
    for (auto& task : tasks_) {
        task->stopped = true;
    }
    Sweep();
}

void RoutineScheduler::SetPaused(RoutineHandle handle, bool paused) {
    if (RoutineTask* task = Find(handle)) {
        task->paused = paused;
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return Find(handle) != nullptr;
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(tasks_.begin(), tasks_.end(),
                                                  [](const auto& task) { return !task->stopped; }));
}

bool RoutineScheduler::IsDue(RoutineTask& task, float scaledDeltaTime, float unscaledDeltaTime) {
    RoutineWait& wait = task.wait;
    switch (wait.kind) {
        case RoutineWait::Kind::NextFrame:
            return true;
        case RoutineWait::Kind::EndOfFrame:
            return false;
        case RoutineWait::Kind::GameSeconds:
            // Only checked steps count: a wait of 0.05 s with steps of 0.02 s leaves about 0.03,
            // 0.01 and -0.01, so it ends on the third. A wait of zero or less ends on the first.
            wait.remaining -= scaledDeltaTime;
            return wait.remaining <= kTimeTolerance;
        case RoutineWait::Kind::RealSeconds:
            wait.remaining -= unscaledDeltaTime;
            return wait.remaining <= kTimeTolerance;
        case RoutineWait::Kind::Until:
            // An empty predicate counts as true.
            return !wait.predicate || wait.predicate();
    }
    return true;
}

void RoutineScheduler::Step(float scaledDeltaTime, float unscaledDeltaTime) {
    ++stepCount_;
    stepDoneThisFrame_ = true;
    ++busy_;
    // Routines started during this step are appended and wait for the next one.
    const std::size_t count = tasks_.size();
    // Routine bodies may start others and make the vector grow, but tasks are held by pointer and
    // busy_ keeps Sweep out, so indexes and references stay good.
    for (std::size_t i = 0; i < count; ++i) {
        RoutineTask& task = *tasks_[i];
        // If stepCount_ was 7, a wait begun in this frame's updates is marked 8; this step is
        // number 8 and skips it, and step 9 checks it.
        if (task.stopped || task.paused || task.parkedAtStep >= stepCount_) {
            continue;
        }
        if (!task.owner.IsAlive()) {
            task.stopped = true;
            continue;
        }
        bool due = false;
        try {
            due = IsDue(task, scaledDeltaTime, unscaledDeltaTime);
        } catch (...) {
            task.stopped = true;
            Report(task, std::current_exception());
            continue;
        }
        if (due) {
            Resume(task);
        }
    }
    --busy_;
    Sweep();
}

void RoutineScheduler::StepEndOfFrame() {
    ++busy_;
    const std::size_t count = tasks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineTask& task = *tasks_[i];
        if (task.stopped || task.paused || task.wait.kind != RoutineWait::Kind::EndOfFrame) {
            continue;
        }
        if (!task.owner.IsAlive()) {
            task.stopped = true;
            continue;
        }
        Resume(task);
    }
    --busy_;
    // Cleared only after the loop: a routine resumed above must be marked with this frame's step
    // number. With the next number, the coming Step would skip it and its wait would begin a frame
    // late.
    stepDoneThisFrame_ = false;
    Sweep();
}

void RoutineScheduler::Resume(RoutineTask& task) {
    ++busy_;
    task.leaf.resume();
    --busy_;
    task.parkedAtStep = CurrentFrameStep();
    // The root alone is checked, because an exception in a nested routine is rethrown in its
    // caller and reaches the root unless caught on the way.
    if (task.root.done()) {
        task.stopped = true;
        if (auto error = task.root.promise().exception) {
            Report(task, error);
        }
    }
}

void RoutineScheduler::Report(const RoutineTask& task, std::exception_ptr error) {
    if (!onError_) {
        return;
    }
    try {
        onError_(task.owner.name, error);
    } catch (...) {
        // A failing error handler must not take the frame down with it.
    }
}

void RoutineScheduler::Sweep() {
    // Destroying a coroutine frame while its body runs is undefined, and erasing tasks would shift
    // the indexes of a running step. Flagged tasks stay in the list until a later call gets
    // through.
    if (busy_ > 0 || sweeping_) {
        return;
    }
    sweeping_ = true;
    // Take the finished tasks out first: destroying a frame runs the routine's
    // local destructors, which may start or stop other routines.
    std::vector<std::unique_ptr<RoutineTask>> finished;
    auto it = std::stable_partition(tasks_.begin(), tasks_.end(),
                                    [](const auto& task) { return !task->stopped; });
    std::move(it, tasks_.end(), std::back_inserter(finished));
    tasks_.erase(it, tasks_.end());
    for (auto& task : finished) {
        if (task->root) {
            // Nested frames belong to the Routine objects their callers awaited, so those held in
            // this frame go with it.
            task->root.destroy();
            task->root = {};
        }
    }
    sweeping_ = false;
}

}  // namespace engine
