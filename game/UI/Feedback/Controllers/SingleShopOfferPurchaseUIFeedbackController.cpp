// The single shop offer burst.
#include "game/UI/Feedback/Controllers/SingleShopOfferPurchaseUIFeedbackController.h"

#include "game/UI/Feedback/UIFeedbackUtils.h"

namespace korvel::Plovets::UI::Feedback::Controllers {

// Splits a purchase into two calls: the first reserves the amount on the top bar, and the second,
// made later, requests the burst. The relayed events then spawn the icons, show the amount, move
// them and release a share per landing. The two calls apply the same offer filter, so an offer
// skipped by one is skipped by the other.
void SingleShopOfferPurchaseUIFeedbackController::OnShopOfferPurchaseCompleted(
    const ShopOfferFeedback& offer) {
    if (!HasOwnFeedback(offer))
        UpdateTopIndicator(UIFeedbackUtils::GetPoolableUITypeByShopOfferType(offer.OfferType()),
                           offer.itemAmount);
}

void SingleShopOfferPurchaseUIFeedbackController::PlayShopOfferPurchaseFeedback(
    const ShopOfferFeedback& offer) {
    // Reserves nothing itself, as the amount was held back on completion of the purchase;
    // reserving here would hold it back twice.
    if (!HasOwnFeedback(offer))
        RequestBurst(UIFeedbackUtils::GetPoolableUITypeByShopOfferType(offer.OfferType()),
                     offer.itemAmount);
}

void SingleShopOfferPurchaseUIFeedbackController::OnSpawnerCreated(
    const std::shared_ptr<PoolableUISpawner>& spawner) {
    if (Serves(*spawner))
        spawner->PlaySpawnSequence(spawner->Parameters().totalAmount);
}

void SingleShopOfferPurchaseUIFeedbackController::OnSpawnStarted(PoolableUISpawner& spawner) {
    if (Serves(spawner))
        defaultReward.Show(spawner.Parameters().totalAmount);
}

void SingleShopOfferPurchaseUIFeedbackController::OnSpawnCompleted(PoolableUISpawner& spawner) {
    // The move starts here rather than at creation, so the icons finish spawning first.
    if (Serves(spawner))
        spawner.PlayMoveSequence();
}

void SingleShopOfferPurchaseUIFeedbackController::OnObjectReachedDestination(
    PoolableUISpawner& spawner) {
    // Kinds the top bar does not count land without a change.
    if (Serves(spawner))
        Release(spawner);
}

void SingleShopOfferPurchaseUIFeedbackController::OnUISpawnerAnimationCompleted(
    PoolableUISpawner& spawner) {
    if (Serves(spawner))
        defaultReward.Hide();
}

void SingleShopOfferPurchaseUIFeedbackController::OnSpawnerKilled(PoolableUISpawner& spawner) {
    // A burst that is cut short must also take down its amount text.
    if (Serves(spawner))
        defaultReward.Hide();
}

}  // namespace korvel::Plovets::UI::Feedback::Controllers
