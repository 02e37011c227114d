// Piggy-bank payouts: one burst per collected currency, played one after another; only coin
// bursts are held back on the top bar.
#pragma once

#include <deque>
#include <string>

#include "game/UI/Feedback/Controllers/FeedbackControllerBase.h"
#include "game/UI/Feedback/Controllers/RewardDisplay.h"

namespace korvel::Plovets::UI::Feedback::Controllers {

class PiggyBankUIFeedbackController final : public FeedbackControllerBase {
public:
    PiggyBankUIFeedbackController() : FeedbackControllerBase(RewardSource::PiggyBank) {}

    RewardDisplay defaultReward;

    // Rewards of other flows and ids no icon stands for (such as "gem") show nothing.
    void RewardReceived(RewardSource source, const std::string& reward, int amount);
    void OnSpawnerCreated(const std::shared_ptr<PoolableUISpawner>& spawner) override;
    void OnSpawnStarted(PoolableUISpawner& spawner) override;
    void OnObjectReachedDestination(PoolableUISpawner& spawner) override;
    void OnSpawnerKilled(PoolableUISpawner& spawner) override;
    void CleanUp() override;
    void TryToStartAnimation();

    [[nodiscard]] std::size_t QueuedCount() const { return queuedSpawners.size(); }

protected:
    void OnInitialized() override { queuedSpawners.clear(); }

private:
    std::deque<std::shared_ptr<PoolableUISpawner>> queuedSpawners;
    std::shared_ptr<PoolableUISpawner> activeSpawner;
};

}  // namespace korvel::Plovets::UI::Feedback::Controllers
