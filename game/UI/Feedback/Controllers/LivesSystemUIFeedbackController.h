// Lives given by a video or a purchase: the counter is held back by the lives given and
// rises by one as each heart lands.
#pragma once

#include <algorithm>
#include <functional>

#include "game/UI/Feedback/Controllers/FeedbackControllerBase.h"

namespace korvel::Plovets::UI::Feedback::Controllers {

class LivesSystemUIFeedbackController final : public FeedbackControllerBase {
public:
    // currentLives: the lives the player has now, the given ones included.
    explicit LivesSystemUIFeedbackController(std::function<int()> currentLives)
        : FeedbackControllerBase(RewardSource::LivesSystem), currentLives_(std::move(currentLives)) {}

    void OnLivesReceived(int amount) {
        missingLivesForAnimation = amount;
        if (topIndicatorsView)
            topIndicatorsView->UpdateLivesIndicatorForAnimation(CurrentLives() - amount);
        RequestBurst(PoolableUIType::Heart, amount);
    }
    void OnSpawnerCreated(const std::shared_ptr<PoolableUISpawner>& spawner) override {
        if (!Serves(*spawner))
            return;
        spawner->PlaySpawnSequence(spawner->Parameters().totalAmount);
        spawner->PlayMoveSequence();
    }
    void OnObjectReachedDestination(PoolableUISpawner& spawner) override {
        if (!Serves(spawner))
            return;
        missingLivesForAnimation = std::max(missingLivesForAnimation - 1, 0);
        if (topIndicatorsView)
            topIndicatorsView->OnLifeMovedToTopIndicator(CurrentLives() - missingLivesForAnimation);
    }
    void CleanUp() override { missingLivesForAnimation = 0; }
    [[nodiscard]] int MissingLivesForAnimation() const { return missingLivesForAnimation; }

private:
    [[nodiscard]] int CurrentLives() const { return currentLives_ ? currentLives_() : 0; }

    std::function<int()> currentLives_;
    int missingLivesForAnimation = 0;
};

}  // namespace korvel::Plovets::UI::Feedback::Controllers
