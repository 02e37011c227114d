// A routine wrapped as a job on the routine host: it can be paused, killed at once or after
// a delay, and followed by child jobs (the most recently added first); its completion event
// tells whether it was killed.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/Event.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

namespace korvel::Commons::Jobs {

class Job : public std::enable_shared_from_this<Job> {
public:
    // Raised once at the end with true when the job was killed.
    engine::Event<bool> jobComplete;

    // Needs a running engine when it starts. shouldStart false leaves it for Start().
    static std::shared_ptr<Job> Make(engine::Routine routine, bool shouldStart = true);

    explicit Job(engine::Routine routine);
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    [[nodiscard]] bool Running() const;
    [[nodiscard]] bool Paused() const;

    // A new job for the routine, not started, run after this one's own routine.
    std::shared_ptr<Job> CreateAndAddChildJob(engine::Routine routine);
    void AddChildJob(std::shared_ptr<Job> childJob);
    void RemoveChildJob(const std::shared_ptr<Job>& childJob);

    void Start();
    void Pause();
    void Unpause();
    void Kill();
    // Kills the job from a background timer after the whole seconds of the delay.
    void Kill(float delayInSeconds);

private:
    // Flags shared with the delayed kill's timer thread.
    struct Flags {
        std::mutex lock;
        bool running = false;
        bool paused = false;
        bool killed = false;
    };

    static engine::Routine Driver(std::shared_ptr<Job> self);
    // The nested start of a child: sets it running and runs its driver to the end.
    engine::Routine StartAsChild();

    engine::Routine routine;
    std::shared_ptr<Flags> flags = std::make_shared<Flags>();
    std::vector<std::shared_ptr<Job>> childJobStack;
};

}  // namespace korvel::Commons::Jobs
