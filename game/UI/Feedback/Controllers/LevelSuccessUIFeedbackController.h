// Level-end rewards: the success screen holds the coins and hammers back and its collected-
// currency panel spawns and flies the icons; each landing counts its share in.
#pragma once

#include "game/UI/Feedback/Controllers/FeedbackControllerBase.h"

namespace korvel::Plovets::UI::Feedback::Controllers {

class LevelSuccessUIFeedbackController final : public FeedbackControllerBase {
public:
    explicit LevelSuccessUIFeedbackController(std::shared_ptr<ITopIndicatorsView> topIndicators)
        : FeedbackControllerBase(RewardSource::LevelEnd) {
        Initialize(std::move(topIndicators));
    }
    void OnObjectReachedDestination(PoolableUISpawner& spawner) override {
        const PoolableUIType type = spawner.Parameters().type;
        if (Serves(spawner) && (type == PoolableUIType::Coin || type == PoolableUIType::Hammer))
            Release(spawner);
    }
};

}  // namespace korvel::Plovets::UI::Feedback::Controllers
