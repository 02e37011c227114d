// A single shop offer bought: coins, hammers and skip tokens are held back when the purchase
// completes; the burst plays when the purchase popup closes and flies once spawned. Bundles
// and no-ads offers have their own feedback.
#pragma once

#include "game/UI/Feedback/Controllers/FeedbackControllerBase.h"
#include "game/UI/Feedback/Controllers/RewardDisplay.h"
#include "game/UI/Feedback/ShopOfferFeedback.h"

namespace korvel::Plovets::UI::Feedback::Controllers {

class SingleShopOfferPurchaseUIFeedbackController final : public FeedbackControllerBase {
public:
    SingleShopOfferPurchaseUIFeedbackController()
        : FeedbackControllerBase(RewardSource::ShopSingleOfferPurchase) {}

    RewardDisplay defaultReward;

    void OnShopOfferPurchaseCompleted(const ShopOfferFeedback& offer);
    void PlayShopOfferPurchaseFeedback(const ShopOfferFeedback& offer);
    void UpdateTopIndicator(PoolableUIType type, int itemAmount) const { Reserve(type, itemAmount); }
    void OnSpawnerCreated(const std::shared_ptr<PoolableUISpawner>& spawner) override;
    void OnSpawnStarted(PoolableUISpawner& spawner) override;
    void OnSpawnCompleted(PoolableUISpawner& spawner) override;
    void OnObjectReachedDestination(PoolableUISpawner& spawner) override;
    void OnUISpawnerAnimationCompleted(PoolableUISpawner& spawner) override;
    void OnSpawnerKilled(PoolableUISpawner& spawner) override;
    void CleanUp() override { defaultReward.Hide(); }

private:
    [[nodiscard]] static bool HasOwnFeedback(const ShopOfferFeedback& offer) {
        return offer.OfferType() == "Bundle" || offer.OfferType() == "NoAds";
    }
};

}  // namespace korvel::Plovets::UI::Feedback::Controllers
