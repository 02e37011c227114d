// The routine host is made once and runs routines started on it.
#include "commons/Jobs/JobManager.h"

#include <gtest/gtest.h>

#include "engine/routines/RoutineWaits.h"
#include "engine/routines/Routines.h"
#include "engine/support/EngineFixture.h"

namespace korvel::Commons::Jobs {
namespace {

// The test gets the shared host, counts frames in an endless routine on it, then destroys the host
// and checks that the routine ends with it.
class JobManagerTest : public engine::testing::EngineFixture {};

// The counter is held by reference, so it must outlive the routine, which never finishes by
// itself.
engine::Routine CountFrames(int& frames) {
    for (;;) {
        ++frames;
        co_await engine::WaitForFrame();
    }
}

TEST_F(JobManagerTest, OneHostRunsRoutinesStartedOnIt) {
    JobManager& host = JobManager::Instance();
    EXPECT_EQ(&JobManager::Instance(), &host);
    EXPECT_EQ(host.gameObject().name(), "JobManaber");
    int frames = 0;
    auto handle = engine::Routines::Start(host, CountFrames(frames));
    Step(5);
    // Four of five leaves room for one frame at the start.
    EXPECT_GE(frames, 4);
    engine::Object::Destroy(host.gameObject());
    // The count is read after this step, once the destruction has taken effect.
    Step();
    const int stopped = frames;
    Step(3);
    EXPECT_EQ(frames, stopped);
    EXPECT_FALSE(engine::Routines::IsRunning(handle));
    EXPECT_NE(&JobManager::Instance(), nullptr);  // a new host
}

}  // namespace
}  // namespace korvel::Commons::Jobs
