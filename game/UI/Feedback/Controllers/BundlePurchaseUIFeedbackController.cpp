// The bundle's reservations, bursts and coin text.
#include "game/UI/Feedback/Controllers/BundlePurchaseUIFeedbackController.h"

#include <string>

#include "game/UI/Feedback/UIFeedbackUtils.h"

namespace korvel::Plovets::UI::Feedback::Controllers {

// Handles a bundle in two calls: one holds its amounts back on the top bar, the other shows the
// coin text and requests the bursts. Both skip the same items, those without a positive amount or
// a flying icon, so the two steps cover the same rewards. Spawn positions come from a map filled
// at initialization, and the coin text is hidden when the coins take off or on clean-up.
void BundlePurchaseUIFeedbackController::InitializeSpawnPositionMap() {
    poolableUISpawnPositionMap.clear();
    // Positions are copied, so a spawn point moved later counts only after another call. If two
    // containers share a type, the later one with a live point wins.
    for (const auto& container : poolableRewardContainers) {
        if (auto* point = container.spawnPos.Get())
            poolableUISpawnPositionMap[container.type] = point->position();
    }
}

engine::Vector3 BundlePurchaseUIFeedbackController::GetPoolableUISpawnPosition(
    PoolableUIType type) const {
    auto it = poolableUISpawnPositionMap.find(type);
    return it == poolableUISpawnPositionMap.end() ? engine::Vector3::zero() : it->second;
}

void BundlePurchaseUIFeedbackController::OnShopOfferPurchaseCompleted(
    const ShopOfferFeedback& offer) {
    if (!IsBundle(offer))
        return;
    // Only what flies is held back on the top bar: the bundle's no-ads part pays no coins, so
    // holding it back as coins would take the counter below the wallet.
    for (const auto& item : offer.containedOffers) {
        if (item.itemAmount > 0 && UIFeedbackUtils::HasPoolableUIType(item.OfferType()))
            UpdateTopIndicator(UIFeedbackUtils::GetPoolableUITypeByShopOfferType(item.OfferType()),
                               item.itemAmount);
    }
}

void BundlePurchaseUIFeedbackController::PlayShopOfferPurchaseFeedback(
    const ShopOfferFeedback& offer) {
    if (!IsBundle(offer))
        return;
    // The text is set before any burst is requested, so it is in place before MovementStarted can
    // hide it.
    UpdateCoinAmountText(offer);
    for (const auto& item : offer.containedOffers) {
        if (item.itemAmount <= 0 || !UIFeedbackUtils::HasPoolableUIType(item.OfferType()))
            continue;
        const PoolableUIType type = UIFeedbackUtils::GetPoolableUITypeByShopOfferType(item.OfferType());
        // Infinite lives fly as one icon, whatever their minutes.
        RequestBurstAt(type, type == PoolableUIType::InfiniteLife ? 1 : item.itemAmount,
                       GetPoolableUISpawnPosition(type));
    }
    PlayListedBursts(delayBetweenRewardAnimations);
}

// The first coin item with a positive amount decides the text: 500 coins give "+500". With no such
// item the label is hidden, which also clears away a previous bundle's text.
void BundlePurchaseUIFeedbackController::UpdateCoinAmountText(const ShopOfferFeedback& bundle) {
    for (const auto& item : bundle.containedOffers) {
        if (item.itemAmount > 0 && item.OfferType() == "Coin") {
            if (auto* text = coinAmountText.Get())
                text->SetText("+" + std::to_string(item.itemAmount));
            ShowCoinText(true);
            return;
        }
    }
    ShowCoinText(false);
}

// Bursts served by other controllers and this bundle's other rewards leave the coin text alone.
void BundlePurchaseUIFeedbackController::MovementStarted(PoolableUISpawner& spawner) {
    if (Serves(spawner) && spawner.Parameters().type == PoolableUIType::Coin)
        ShowCoinText(false);
}

// Clean-up can come before the coins start flying, when MovementStarted has not yet hidden the
// text.
void BundlePurchaseUIFeedbackController::CleanUp() {
    StaggeredRewardsFeedbackController::CleanUp();
    ShowCoinText(false);
}

void BundlePurchaseUIFeedbackController::ShowCoinText(bool shown) const {
    if (auto* text = coinAmountText.Get())
        text->gameObject().SetActive(shown);
}

}  // namespace korvel::Plovets::UI::Feedback::Controllers
