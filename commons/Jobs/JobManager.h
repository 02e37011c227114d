// A host object on which plain code starts routines: the first request
// finds the scene's JobManager or makes one. Routines started on it run
// while it lives; when the app quits the instance is forgotten.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace korvel::Commons::Jobs {

class JobManager final : public engine::Component {
public:
    // The scene's host, made on an object named "JobManaber" (kept across
    // scene loads) when there is none. Needs a running engine.
    static JobManager& Instance();

protected:
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void Forget();

    static inline engine::Handle<JobManager> instance_;
};

}  // namespace korvel::Commons::Jobs
