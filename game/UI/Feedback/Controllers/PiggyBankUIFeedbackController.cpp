// Queueing and playing piggy-bank bursts.
#include "game/UI/Feedback/Controllers/PiggyBankUIFeedbackController.h"

#include <algorithm>

#include "game/UI/Feedback/UIFeedbackUtils.h"

namespace korvel::Plovets::UI::Feedback::Controllers {

// Requests a burst for each accepted payout and plays the created bursts in order of arrival.
// OnSpawnerCreated queues them, TryToStartAnimation starts one when none is active, and
// OnSpawnerKilled frees the place for the next.
void PiggyBankUIFeedbackController::RewardReceived(RewardSource source, const std::string& reward,
                                                   int amount) {
    if (source != RewardSource::PiggyBank || !UIFeedbackUtils::IsValidRewardType(reward))
        return;
    RequestBurst(UIFeedbackUtils::GetPoolableUITypeByRewardName(reward), amount);
}

void PiggyBankUIFeedbackController::OnSpawnerCreated(
    const std::shared_ptr<PoolableUISpawner>& spawner) {
    // A burst that is already queued is skipped, or its coins would be reserved and played twice.
    if (!Serves(*spawner) ||
        std::find(queuedSpawners.begin(), queuedSpawners.end(), spawner) != queuedSpawners.end())
        return;
    // Coins are reserved on queueing rather than on playing, so the bar also holds back bursts
    // that still wait.
    if (spawner->Parameters().type == PoolableUIType::Coin)
        Reserve(PoolableUIType::Coin, spawner->Parameters().totalAmount);
    queuedSpawners.push_back(spawner);
    TryToStartAnimation();
}

void PiggyBankUIFeedbackController::TryToStartAnimation() {
    if (activeSpawner || queuedSpawners.empty())
        return;
    // Made active before it plays, so that its kill event is recognised by OnSpawnerKilled.
    activeSpawner = queuedSpawners.front();
    queuedSpawners.pop_front();
    activeSpawner->PlaySpawnSequence(activeSpawner->Parameters().totalAmount);
    activeSpawner->PlayMoveSequence();
}

void PiggyBankUIFeedbackController::OnSpawnStarted(PoolableUISpawner& spawner) {
    if (Serves(spawner))
        defaultReward.Show(spawner.Parameters().totalAmount);
}

void PiggyBankUIFeedbackController::OnObjectReachedDestination(PoolableUISpawner& spawner) {
    if (Serves(spawner) && spawner.Parameters().type == PoolableUIType::Coin)
        Release(spawner);
}

void PiggyBankUIFeedbackController::OnSpawnerKilled(PoolableUISpawner& spawner) {
    if (!Serves(spawner) || activeSpawner.get() != &spawner)
        return;
    defaultReward.Hide();
    // Cleared before the next start, since TryToStartAnimation returns while a burst is active.
    // This may drop the last reference, so spawner is not used afterwards.
    activeSpawner.reset();
    TryToStartAnimation();
}

void PiggyBankUIFeedbackController::CleanUp() {
    defaultReward.Hide();
    queuedSpawners.clear();
}

}  // namespace korvel::Plovets::UI::Feedback::Controllers
