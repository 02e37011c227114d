// The sample jobs of the demonstration panel.
#include "commons/Jobs/JobManagerGUI.h"

#include <vector>

#include "engine/core/Debug.h"
#include "engine/routines/RoutineWaits.h"

namespace korvel::Commons::Jobs {

namespace {

// Drives a Job from labelled buttons. Press maps a label to an action: those that make a job
// replace the current one and subscribe to its completion, while the others act on whichever job
// is held, or do nothing when there is none. The sample routines log lines with one-second waits
// between them, so the effect of pausing and killing shows in the log.
engine::Routine FiveIterations() {
    for (int i = 0; i <= 5; ++i) {
        engine::Debug::Log("writing log " + std::to_string(i) + " of 5");
        co_await engine::WaitForSeconds(1.0f);
    }
}

engine::Routine Endless() {
    // Has no end of its own, so its job completes only when killed.
    for (int i = 0;; ++i) {
        engine::Debug::Log("writing endless log: " + std::to_string(i));
        co_await engine::WaitForSeconds(1.0f);
    }
}

engine::Routine LogAfterDelay(std::string text) {
    engine::Debug::Log("print after delay: " + text);
    co_await engine::WaitForSeconds(1.0f);
    engine::Debug::Log(text);
}

}  // namespace

// A label that matches no button is ignored.
void JobManagerGUI::Press(const std::string& label) {
    if (label == Buttons[0]) {
        MakeAndStartFiveIterationJob();
    } else if (label == Buttons[1]) {
        MakeJobPaused();
    } else if (label == Buttons[2]) {
        StartMadeJob();
    } else if (label == Buttons[3]) {
        Pause();
    } else if (label == Buttons[4]) {
        Unpause();
    } else if (label == Buttons[5]) {
        KillImmediately();
    } else if (label == Buttons[6]) {
        KillAfterDelay();
    } else if (label == Buttons[7]) {
        RunJobWithFiveChildren();
    }
}

void JobManagerGUI::MakeAndStartFiveIterationJob() {
    job = Job::Make(FiveIterations());
    // Subscribing after the start misses nothing, because the driver waits a frame before it does
    // any work.
    completion = job->jobComplete.SubscribeScoped([](bool killed) {
        engine::Debug::Log(std::string("job done. was it killed? ") + (killed ? "True" : "False"));
    });
}

void JobManagerGUI::MakeJobPaused() {
    job = Job::Make(Endless(), false);
    completion = job->jobComplete.SubscribeScoped([](bool killed) {
        engine::Debug::Log(std::string("endless job done. was it killed? ") +
                           (killed ? "True" : "False"));
    });
}

void JobManagerGUI::StartMadeJob() {
    if (job)
        job->Start();
}

void JobManagerGUI::Pause() {
    if (job)
        job->Pause();
}

void JobManagerGUI::Unpause() {
    if (job)
        job->Unpause();
}

void JobManagerGUI::KillImmediately() {
    if (job)
        job->Kill();
}

void JobManagerGUI::KillAfterDelay() {
    // Returns at once; the timer thread sets the flags 3000 ms later, on this job even if another
    // has been made meanwhile.
    if (job)
        job->Kill(3.0f);
}

void JobManagerGUI::RunJobWithFiveChildren() {
    job = Job::Make(LogAfterDelay("in the parent job"), false);
    // Children run last added first, so after the parent's text the log goes from Job number 5
    // down to Job number 0.
    for (int i = 0; i <= 5; ++i)
        job->CreateAndAddChildJob(LogAfterDelay("Job number " + std::to_string(i)));
    completion = job->jobComplete.SubscribeScoped([](bool) { engine::Debug::Log("parent job done"); });
    job->Start();
}

}  // namespace korvel::Commons::Jobs
