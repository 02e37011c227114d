// Driving a job's routine and its children.
#include "commons/Jobs/Job.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "commons/Jobs/JobManager.h"
#include "engine/routines/RoutineWaits.h"
#include "engine/routines/Routines.h"

namespace korvel::Commons::Jobs {

// Runs a routine under a driver coroutine that polls the job's flags each frame. Start and
// StartAsChild set the running flag and launch Driver, which starts the routine, copies the pause
// flag onto it, runs the children when it ends and finally raises jobComplete. Pause and Kill just
// change flags, so they take effect at the driver's next check. The flags sit behind a lock
// because a delayed kill writes them from another thread.
std::shared_ptr<Job> Job::Make(engine::Routine routine, bool shouldStart) {
    auto job = std::make_shared<Job>(std::move(routine));
    if (shouldStart)
        job->Start();
    return job;
}

Job::Job(engine::Routine routineValue) : routine(std::move(routineValue)) {}

bool Job::Running() const {
    std::lock_guard guard(flags->lock);
    return flags->running;
}

bool Job::Paused() const {
    std::lock_guard guard(flags->lock);
    return flags->paused;
}

std::shared_ptr<Job> Job::CreateAndAddChildJob(engine::Routine childRoutine) {
    auto child = std::make_shared<Job>(std::move(childRoutine));
    AddChildJob(child);
    return child;
}

void Job::AddChildJob(std::shared_ptr<Job> childJob) {
    childJobStack.push_back(std::move(childJob));
}

void Job::RemoveChildJob(const std::shared_ptr<Job>& childJob) {
    std::erase(childJobStack, childJob);
}

void Job::Start() {
    {
        std::lock_guard guard(flags->lock);
        flags->running = true;
    }
    // shared_from_this needs a job owned by a shared_ptr, as Make gives; the driver's own pointer
    // then keeps the job alive until it completes.
    engine::Routines::Start(JobManager::Instance(), Driver(shared_from_this()));
}

engine::Routine Job::StartAsChild() {
    {
        std::lock_guard guard(flags->lock);
        flags->running = true;
    }
    co_await Driver(shared_from_this());
}

engine::Routine Job::Driver(std::shared_ptr<Job> self) {
    // This wait lets the caller subscribe to jobComplete, or kill the job, before its routine
    // starts.
    co_await engine::WaitForFrame();
    auto& scheduler = engine::Routines::Scheduler();
    engine::RoutineHandle work;
    bool started = false;
    while (self->Running()) {
        if (!started) {
            work = engine::Routines::Start(JobManager::Instance(), std::move(self->routine));
            started = true;
        }
        scheduler.SetPaused(work, self->Paused());
        if (!scheduler.IsRunning(work)) {
            // The routine has ended: the children follow, the most recent first.
            while (!self->childJobStack.empty() && self->Running()) {
                std::shared_ptr<Job> child = self->childJobStack.back();
                self->childJobStack.pop_back();
                // Waits for the child to finish, so a kill of this job is noticed between
                // children, not during one.
                co_await child->StartAsChild();
            }
            std::lock_guard guard(self->flags->lock);
            self->flags->running = false;
            break;
        }
        co_await engine::WaitForFrame();
    }
    // Ends the routine when a kill broke the loop; a job killed before the first check has none to
    // stop.
    if (started)
        scheduler.Stop(work);
    bool killed = false;
    {
        std::lock_guard guard(self->flags->lock);
        // Copied out so that listeners run without the lock held and can call Running or Kill
        // themselves.
        killed = self->flags->killed;
    }
    self->jobComplete.Raise(killed);
}

void Job::Pause() {
    std::lock_guard guard(flags->lock);
    flags->paused = true;
}

void Job::Unpause() {
    std::lock_guard guard(flags->lock);
    flags->paused = false;
}

void Job::Kill() {
    std::lock_guard guard(flags->lock);
    flags->killed = true;
    flags->running = false;
    flags->paused = false;
}

void Job::Kill(float delayInSeconds) {
    const auto delay = std::chrono::milliseconds(static_cast<long long>(delayInSeconds) * 1000);
    // The thread holds the flags rather than the job, so the job may be gone before the delay
    // ends.
    std::thread([shared = flags, delay] {
        std::this_thread::sleep_for(delay);
        std::lock_guard guard(shared->lock);
        shared->killed = true;
        shared->running = false;
        shared->paused = false;
    }).detach();
}

}  // namespace korvel::Commons::Jobs
