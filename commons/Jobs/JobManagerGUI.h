// The developer demonstration of jobs: each button of its panel starts, pauses, resumes or
// kills a sample job that logs what it does once a second.
#pragma once

#include <memory>
#include <string>

#include "commons/Jobs/Job.h"
#include "engine/core/Component.h"

namespace korvel::Commons::Jobs {

class JobManagerGUI final : public engine::Component {
public:
    // The panel's button labels, in its order.
    static constexpr const char* Buttons[] = {
        "Make ans Start 5 iteration job", "Make Job Paused", "Start Made Job", "Pause",
        "Unpause", "Kill Immediately", "Kill After 3s Delay", "Run Job With 5 Children"};

    // Presses the button with that label; an unknown label does nothing.
    void Press(const std::string& label);

    void MakeAndStartFiveIterationJob();
    void MakeJobPaused();
    void StartMadeJob();
    void Pause();
    void Unpause();
    void KillImmediately();
    void KillAfterDelay();
    void RunJobWithFiveChildren();

private:
    std::shared_ptr<Job> job;
    engine::Subscription completion;
};

}  // namespace korvel::Commons::Jobs
