// The level-success rewards' sequence of currencies.
#include "game/UI/Elements/CollectedCurrency/CollectedCurrencyPanel.h"

#include <string>

namespace korvel::Plovets::UI::Elements::CollectedCurrency {

// Runs the reward display for hammers and coins through two CollectedCurrencyUI objects that share
// one root and one completion callback. Setup must come first, since the other steps do little or
// nothing without those objects. The screen then drives each currency through spawning and moving,
// and a watched video goes through the multiplier animation before the coins' second wave starts.
void CollectedCurrencyPanel::Setup(Feedback::UIFeedbackController& feedbackController,
                                   std::function<void()> onCurrencyAnimationCompleted) {
    // A repeated call changes nothing, so the first call's callback stays in use.
    if (initialized)
        return;
    initialized = true;
    if (collectedCurrencyRvAnimation)
        collectedCurrencyRvAnimation->Setup([this] { OnMultiplierTextMovementCompleted(); });
    engine::Transform& parent = poolParent ? *poolParent : transform();
    // The callback is copied here and moved only into the hammers below; moving it here would
    // leave the hammers with nothing to report to.
    coinUI = std::make_unique<CollectedCurrencyUI>(feedbackController, coinUISettings, parent,
                                                   onCurrencyAnimationCompleted);
    hammerUI = std::make_unique<CollectedCurrencyUI>(feedbackController, hammerUISettings, parent,
                                                     std::move(onCurrencyAnimationCompleted));
}

void CollectedCurrencyPanel::LevelSuccessScreenOpened() {
    Toggle(false);
    if (rvMultiplierText)
        rvMultiplierText->SetText("");
    if (multipliedAnimation)
        multipliedAnimation->SetTrigger("Reset");
}

void CollectedCurrencyPanel::ShowHammerIndicator(int amount) {
    if (!hammerUI)
        return;
    hammerUI->UpdateCollectedCurrencyAmount(amount);
    Toggle(true);
    coinUI->Toggle(false);
    hammerUI->Toggle(true);
}

void CollectedCurrencyPanel::SpawnCollectedHammers(int totalAmount,
                                                   std::function<void()> onSpawned) {
    // Without a hammer display the callback runs at once, so a caller waiting for the spawn can
    // continue.
    if (!hammerUI) {
        if (onSpawned)
            onSpawned();
        return;
    }
    hammerUI->PlaySpawnSequence(totalAmount, std::move(onSpawned));
}

void CollectedCurrencyPanel::StartHammerMovingSequence() {
    if (hammerUI)
        hammerUI->PlayMoveSequence(true);
}

void CollectedCurrencyPanel::FinishHammerSequence() {
    if (hammerUI)
        hammerUI->FinishSequence();
}

void CollectedCurrencyPanel::SpawnCollectedCoins(int collectedCoinAmount) {
    if (!coinUI)
        return;
    // The hammers are hidden before the zero check, so their amount goes away even when no coins
    // were collected.
    hammerUI->Toggle(false);
    if (collectedCoinAmount == 0)
        return;
    coinUI->UpdateCollectedCurrencyAmount(collectedCoinAmount);
    coinUI->Toggle(true);
    coinUI->PlaySpawnSequence(collectedCoinAmount, {});
}

void CollectedCurrencyPanel::CollectCoins() {
    if (coinUI)
        coinUI->PlayMoveSequence(true);
}

void CollectedCurrencyPanel::RVWatched(bool success, int multiplier,
                                       std::function<void()> onSpawned) {
    if (!success) {
        if (onSpawned)
            onSpawned();
        return;
    }
    // Kept until the multiplier animation ends, because the coins' second wave starts only in
    // OnMultiplierTextMovementCompleted.
    onSpawnCompleted = std::move(onSpawned);
    rvMultiplier = multiplier;
    if (multipliedAnimation)
        multipliedAnimation->SetTrigger("Collect");
}

void CollectedCurrencyPanel::OnMultiplierTextMovementCompleted() {
    if (!coinUI)
        return;
    if (rvMultiplierText)
        rvMultiplierText->SetText("x" + std::to_string(rvMultiplier));
    // The coins get a wrapper that looks up the stored callback when the wave is out.
    coinUI->RVWatched(rvMultiplier, [this] {
        if (onSpawnCompleted)
            onSpawnCompleted();
    });
}

void CollectedCurrencyPanel::Toggle(bool active) {
    if (collectedCurrenciesRoot)
        collectedCurrenciesRoot->SetActive(active);
}

}  // namespace korvel::Plovets::UI::Elements::CollectedCurrency
