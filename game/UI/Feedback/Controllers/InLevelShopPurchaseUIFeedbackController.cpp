// The in-level coin purchase burst.
#include "game/UI/Feedback/Controllers/InLevelShopPurchaseUIFeedbackController.h"

#include "game/UI/Feedback/UIFeedbackUtils.h"

namespace korvel::Plovets::UI::Feedback::Controllers {

// Carries a coin purchase from its report to the end of its burst. ShopPurchaseComplete reserves
// the amount and requests the burst, and the relayed events then spawn it, show the amount, move
// the icons and release their shares. Whether the extra-time offer is open is asked afresh at
// creation and at the end, so the answer may change during the flight.
void InLevelShopPurchaseUIFeedbackController::ShopPurchaseComplete(
    const ShopOfferFeedback& offer, std::shared_ptr<const PoolableUISpawnerSettings> settings) {
    if (offer.OfferType() != "Coin")
        return;
    const PoolableUIType type = UIFeedbackUtils::GetPoolableUITypeByShopOfferType(offer.OfferType());
    // The reservation precedes the request, so the bar is already held back when the burst is
    // created.
    if (type == PoolableUIType::Coin)
        Reserve(type, offer.itemAmount);
    RequestBurst(type, offer.itemAmount, std::move(settings));
}

void InLevelShopPurchaseUIFeedbackController::OnSpawnerCreated(
    const std::shared_ptr<PoolableUISpawner>& spawner) {
    if (!Serves(*spawner))
        return;
    // While the extra-time offer is open the bar is left as it is; a missing callback counts as
    // closed.
    if (!ExtraTimeOfferOpen() && topIndicatorsView)
        topIndicatorsView->RevertToStageStartedState();
    spawner->PlaySpawnSequence(spawner->Parameters().totalAmount);
}

void InLevelShopPurchaseUIFeedbackController::OnSpawnStarted(PoolableUISpawner& spawner) {
    if (Serves(spawner))
        defaultReward.Show(spawner.Parameters().totalAmount);
}

void InLevelShopPurchaseUIFeedbackController::OnSpawnCompleted(PoolableUISpawner& spawner) {
    // Moving waits for this event, so the icons are all spawned before they fly.
    if (Serves(spawner))
        spawner.PlayMoveSequence();
}

void InLevelShopPurchaseUIFeedbackController::OnObjectReachedDestination(
    PoolableUISpawner& spawner) {
    if (Serves(spawner) && spawner.Parameters().type == PoolableUIType::Coin)
        Release(spawner);
}

void InLevelShopPurchaseUIFeedbackController::OnUISpawnerAnimationCompleted(
    PoolableUISpawner& spawner) {
    if (!Serves(spawner))
        return;
    if (ExtraTimeOfferOpen()) {
        if (topIndicatorsView)
            topIndicatorsView->OpenTopCoinIndicatorOnly();
    } else {
        if (topIndicatorsView)
            topIndicatorsView->RevertToStageStartedState();
        // False lifts the pause, so the level clock runs again only when no extra-time offer is
        // open.
        if (pauseLevelTimer_)
            pauseLevelTimer_(false);
    }
    defaultReward.Hide();
}

void InLevelShopPurchaseUIFeedbackController::OnSpawnerKilled(PoolableUISpawner& spawner) {
    if (Serves(spawner))
        defaultReward.Hide();
}

}  // namespace korvel::Plovets::UI::Feedback::Controllers
