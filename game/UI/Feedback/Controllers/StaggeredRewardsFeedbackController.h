// What the two flows that hand out several currencies at once share (section rewards and
// bundles): the bursts they asked for are listed as they are made, then started one after
// another by a routine on the shared routine host (spawn, fly, a pause, the next); each landing
// counts its share into the top bar (an infinite-lives icon lights the lives counter), and once
// every listed burst has ended the list is cleaned up.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "game/UI/Feedback/Controllers/FeedbackControllerBase.h"

namespace korvel::Plovets::UI::Feedback::Controllers {

class StaggeredRewardsFeedbackController : public FeedbackControllerBase {
public:
    using FeedbackControllerBase::FeedbackControllerBase;
    ~StaggeredRewardsFeedbackController() override;

    // Authored: the root shown while the bursts play.
    engine::Handle<engine::GameObject> defaultRewardRoot;

    // Reserves for the kinds the top bar counts (coins, hammers, skip tokens) only.
    void UpdateTopIndicator(PoolableUIType type, int itemAmount) const { Reserve(type, itemAmount); }

    void OnSpawnerCreated(const std::shared_ptr<PoolableUISpawner>& spawner) override;
    void OnSpawnStarted(PoolableUISpawner& spawner) override;
    void OnObjectReachedDestination(PoolableUISpawner& spawner) override;
    void OnUISpawnerAnimationCompleted(PoolableUISpawner& spawner) override;
    void CleanUp() override;

    [[nodiscard]] const std::vector<std::shared_ptr<PoolableUISpawner>>& SpawnerList() const {
        return spawnerList;
    }
    [[nodiscard]] int CompletedAnimationCount() const { return completedAnimationCount; }
    [[nodiscard]] bool IsPlaying() const { return rewardRoutine.IsValid(); }

protected:
    // Starts the listed bursts one after another, `delayBetweenBursts` seconds of game time
    // apart (also after the last).
    void PlayListedBursts(float delayBetweenBursts);
    void ShowRoot(bool shown) const;
    void StopRewardRoutine();

private:
    engine::Routine RewardRoutine(std::vector<std::shared_ptr<PoolableUISpawner>> spawners,
                                  float delay);
    [[nodiscard]] bool IsListed(const PoolableUISpawner& spawner) const;

    std::vector<std::shared_ptr<PoolableUISpawner>> spawnerList;
    int completedAnimationCount = 0;
    engine::RoutineHandle rewardRoutine;
};

}  // namespace korvel::Plovets::UI::Feedback::Controllers
