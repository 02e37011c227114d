// Listing, staggering and counting in the bursts of a several-currency reward.
#include "game/UI/Feedback/Controllers/StaggeredRewardsFeedbackController.h"

#include <algorithm>
#include <stdexcept>

#include "commons/Jobs/JobManager.h"
#include "engine/routines/Routines.h"
#include "engine/routines/RoutineWaits.h"

namespace korvel::Plovets::UI::Feedback::Controllers {

// Collects the bursts of one reward in spawnerList, starts them one after another from a routine,
// and cleans up when the last listed one has finished. The routine runs on the job manager and
// writes to this object, so it is stopped on destruction, on CleanUp and before a new run.
StaggeredRewardsFeedbackController::~StaggeredRewardsFeedbackController() { StopRewardRoutine(); }

// Events hand over a plain reference, so bursts are matched by address.
bool StaggeredRewardsFeedbackController::IsListed(const PoolableUISpawner& spawner) const {
    return std::any_of(spawnerList.begin(), spawnerList.end(),
                       [&spawner](const auto& s) { return s.get() == &spawner; });
}

void StaggeredRewardsFeedbackController::OnSpawnerCreated(
    const std::shared_ptr<PoolableUISpawner>& spawner) {
    // A duplicate entry would raise the number of completions awaited and keep CleanUp from being
    // reached.
    if (spawner && Serves(*spawner) && !IsListed(*spawner))
        spawnerList.push_back(spawner);
}

void StaggeredRewardsFeedbackController::OnSpawnStarted(PoolableUISpawner& spawner) {
    if (Serves(spawner))
        ShowRoot(true);
}

void StaggeredRewardsFeedbackController::OnObjectReachedDestination(PoolableUISpawner& spawner) {
    if (!Serves(spawner))
        return;
    // Infinite life is a state rather than an amount, so no share is released for it.
    if (spawner.Parameters().type == PoolableUIType::InfiniteLife) {
        if (topIndicatorsView)
            topIndicatorsView->OnInfiniteLiveMovedToTopIndicator();
        return;
    }
    Release(spawner);
}

void StaggeredRewardsFeedbackController::OnUISpawnerAnimationCompleted(PoolableUISpawner& spawner) {
    if (!Serves(spawner) || !IsListed(spawner))
        return;
    // With three bursts listed, the third completion cleans up; completions of unlisted bursts
    // were turned away above.
    if (++completedAnimationCount >= static_cast<int>(spawnerList.size()))
        CleanUp();
}

void StaggeredRewardsFeedbackController::CleanUp() {
    completedAnimationCount = 0;
    ShowRoot(false);
    spawnerList.clear();
    StopRewardRoutine();
}

void StaggeredRewardsFeedbackController::PlayListedBursts(float delayBetweenBursts) {
    StopRewardRoutine();
    if (spawnerList.empty())
        return;
    // The list is passed by value, so the routine keeps its own bursts alive across the waits even
    // if spawnerList is cleared.
    rewardRoutine = engine::Routines::Start(korvel::Commons::Jobs::JobManager::Instance(),
                                            RewardRoutine(spawnerList, delayBetweenBursts));
}

engine::Routine StaggeredRewardsFeedbackController::RewardRoutine(
    std::vector<std::shared_ptr<PoolableUISpawner>> spawners, float delay) {
    for (const auto& spawner : spawners) {
        spawner->PlaySpawnSequence(spawner->Parameters().totalAmount);
        spawner->PlayMoveSequence();
        // At 0.25 seconds three bursts start at about 0, 0.25 and 0.5; the wait also follows the
        // last one.
        co_await engine::WaitForSeconds(delay);
    }
    // Forgets the finished routine, so a later stop has nothing to act on.
    rewardRoutine = {};
}

void StaggeredRewardsFeedbackController::ShowRoot(bool shown) const {
    if (auto* root = defaultRewardRoot.Get())
        root->SetActive(shown);
}

void StaggeredRewardsFeedbackController::StopRewardRoutine() {
    if (rewardRoutine) {
        try {
            engine::Routines::Stop(rewardRoutine);
        } catch (const std::logic_error&) {
            // No engine any more: nothing runs.
        }
    }
    // Reached after a failed stop as well, so no stale handle is kept.
    rewardRoutine = {};
}

}  // namespace korvel::Plovets::UI::Feedback::Controllers
