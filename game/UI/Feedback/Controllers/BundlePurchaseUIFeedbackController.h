// A bought bundle: each of its items is held back on the top bar when the purchase completes,
// then one burst per item plays from the spawn point authored for its kind (the panel's middle
// for a kind without one), `delayBetweenRewardAnimations` apart; the bundle's coins show as
// "+N" until their burst starts flying.
#pragma once

#include <map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Text.h"
#include "game/UI/Feedback/Controllers/StaggeredRewardsFeedbackController.h"
#include "game/UI/Feedback/PoolableRewardContainer.h"
#include "game/UI/Feedback/ShopOfferFeedback.h"

namespace korvel::Plovets::UI::Feedback::Controllers {

class BundlePurchaseUIFeedbackController final : public StaggeredRewardsFeedbackController {
public:
    BundlePurchaseUIFeedbackController()
        : StaggeredRewardsFeedbackController(RewardSource::BundlePurchase) {}

    // Authored.
    engine::Handle<engine::Text> coinAmountText;
    float delayBetweenRewardAnimations = 1.0f;
    std::vector<PoolableRewardContainer> poolableRewardContainers;

    void OnShopOfferPurchaseCompleted(const ShopOfferFeedback& offer);
    void PlayShopOfferPurchaseFeedback(const ShopOfferFeedback& offer);
    void InitializeSpawnPositionMap();
    void UpdateCoinAmountText(const ShopOfferFeedback& bundle);
    [[nodiscard]] engine::Vector3 GetPoolableUISpawnPosition(PoolableUIType type) const;
    void MovementStarted(PoolableUISpawner& spawner) override;
    void CleanUp() override;

protected:
    void OnInitialized() override { InitializeSpawnPositionMap(); }

private:
    [[nodiscard]] static bool IsBundle(const ShopOfferFeedback& offer) {
        return offer.OfferType() == "Bundle";
    }
    void ShowCoinText(bool shown) const;

    std::map<PoolableUIType, engine::Vector3> poolableUISpawnPositionMap;
};

}  // namespace korvel::Plovets::UI::Feedback::Controllers
