// Stand-in for the activity tracker: waits for its clock and then tracks nothing yet.
#pragma once

#include <memory>

#include "commons/SystemParameters/ISystemParameters.h"
#include "commons/activitytrackersystem/ActivityTrackerSystemParameters.h"
#include "commons/activitytrackersystem/IActivityTrackerSystem.h"
#include "commons/support/IRealTimeProvider.h"
namespace korvel::Commons::ActivityTrackerSystem {

class ActivityTrackerSystem final : public IActivityTrackerSystem {
public:
    // Any record other than a ActivityTrackerSystemParameters leaves the system without settings.
    static std::shared_ptr<ActivityTrackerSystem> Create(
        const std::shared_ptr<korvel::Commons::ISystemParameters>& record) {
        auto system = std::make_shared<ActivityTrackerSystem>();
        system->parameters_ = std::dynamic_pointer_cast<ActivityTrackerSystemParameters>(record);
        return system;
    }
    ActivityTrackerSystem() = default;
    ActivityTrackerSystem(const ActivityTrackerSystem&) = delete;
    ActivityTrackerSystem& operator=(const ActivityTrackerSystem&) = delete;
    void Initialize(
        std::shared_ptr<const korvel::Commons::Support::IRealTimeProvider> realTimeProvider) {
        realTimeProvider_ = std::move(realTimeProvider);
    }
    void Update(float) {}
    // No level or stage time is tracked yet.
    void LevelStarted() override {}
    void LevelCompleted(bool) override {}
    void StageStarted(int) override {}
    void StageCompleted(int) override {}
    void PauseLevelTimer(bool) override {}
    void LevelQuit() override {}
    bool HasClock() const { return realTimeProvider_ != nullptr; }

private:
    std::shared_ptr<const korvel::Commons::Support::IRealTimeProvider> realTimeProvider_;

private:
    std::shared_ptr<ActivityTrackerSystemParameters> parameters_;
};

}  // namespace korvel::Commons::ActivityTrackerSystem
