// Coins bought inside a level: held back when the purchase is reported, spawned at once,
// flown when spawned; at the end the stage bar and the level clock come back, unless the
// extra-time offer is still open (then only the top coin counter shows).
#pragma once

#include <functional>

#include "game/UI/Feedback/Controllers/FeedbackControllerBase.h"
#include "game/UI/Feedback/Controllers/RewardDisplay.h"
#include "game/UI/Feedback/ShopOfferFeedback.h"

namespace korvel::Plovets::UI::Feedback::Controllers {

class InLevelShopPurchaseUIFeedbackController final : public FeedbackControllerBase {
public:
    // extraTimeOfferOpen: whether the extra-time offer popup is open; pauseLevelTimer: the
    // level clock's pause switch.
    InLevelShopPurchaseUIFeedbackController(std::function<bool()> extraTimeOfferOpen,
                                            std::function<void(bool)> pauseLevelTimer)
        : FeedbackControllerBase(RewardSource::InLevelShopPurchase),
          extraTimeOfferOpen_(std::move(extraTimeOfferOpen)),
          pauseLevelTimer_(std::move(pauseLevelTimer)) {}

    RewardDisplay defaultReward;

    // Offers other than coins show nothing.
    void ShopPurchaseComplete(const ShopOfferFeedback& offer,
                              std::shared_ptr<const PoolableUISpawnerSettings> settings);
    void OnSpawnerCreated(const std::shared_ptr<PoolableUISpawner>& spawner) override;
    void OnSpawnStarted(PoolableUISpawner& spawner) override;
    void OnSpawnCompleted(PoolableUISpawner& spawner) override;
    void OnObjectReachedDestination(PoolableUISpawner& spawner) override;
    void OnUISpawnerAnimationCompleted(PoolableUISpawner& spawner) override;
    void OnSpawnerKilled(PoolableUISpawner& spawner) override;
    void CleanUp() override { defaultReward.Hide(); }

private:
    [[nodiscard]] bool ExtraTimeOfferOpen() const {
        return extraTimeOfferOpen_ && extraTimeOfferOpen_();
    }

    std::function<bool()> extraTimeOfferOpen_;
    std::function<void(bool)> pauseLevelTimer_;
};

}  // namespace korvel::Plovets::UI::Feedback::Controllers
