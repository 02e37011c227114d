// One currency's burst on the level-success screen.
#include "game/UI/Elements/CollectedCurrency/CollectedCurrencyUI.h"

#include <string>

namespace korvel::Plovets::UI::Elements::CollectedCurrency {

using Feedback::PoolableUISpawner;

// Drives one currency's icon burst and its amount text. PlaySpawnSequence asks the feedback
// controller for a spawner, whose events are then turned into the screen's callbacks;
// PlayMoveSequence later sends the icons off, and RVWatched may add a multiplied wave in between.
// The spawner is held until it reports being killed, and the event subscriptions must be dropped
// before it is released.
CollectedCurrencyUI::CollectedCurrencyUI(Feedback::UIFeedbackController& feedback,
                                         Settings settings_, engine::Transform& parent,
                                         std::function<void()> onAnimationCompleted)
    : feedbackController(&feedback),
      settings(std::move(settings_)),
      spawnParent(parent),
      onCurrencyAnimationCompleted(std::move(onAnimationCompleted)) {
    // Remembered once, because RVWatched moves the text down and PlaySpawnSequence puts it back
    // here.
    if (settings.collectedAmountText)
        amountTextInitialPosition = settings.collectedAmountText->transform().position();
}

// The handlers capture this object, so they must not outlive it.
CollectedCurrencyUI::~CollectedCurrencyUI() { Unsubscribe(); }

void CollectedCurrencyUI::Toggle(bool active) const {
    if (settings.collectedRoot)
        settings.collectedRoot->SetActive(active);
}

void CollectedCurrencyUI::SetAmountText(int amount) const {
    if (settings.collectedAmountText)
        settings.collectedAmountText->SetText("+" + std::to_string(amount));
}

void CollectedCurrencyUI::UpdateCollectedCurrencyAmount(int amount) const { SetAmountText(amount); }

void CollectedCurrencyUI::PlaySpawnSequence(int totalAmount, std::function<void()> onSpawned) {
    onSpawnCompleted = std::move(onSpawned);
    if (settings.collectedAmountText)
        settings.collectedAmountText->transform().SetPosition(amountTextInitialPosition);
    spawnerParameters = {};
    spawnerParameters.type = settings.poolableUIType;
    spawnerParameters.rewardSource = Feedback::RewardSource::LevelEnd;
    spawnerParameters.spawnPos =
        settings.spawnPos ? settings.spawnPos->position() : engine::Vector3::zero();
    spawnerParameters.totalAmount = totalAmount;
    feedbackController->CreateASpawner(
        spawnerParameters,
        [this](const std::shared_ptr<PoolableUISpawner>& created) { OnPoolableUISpawnerCreated(created); });
}

void CollectedCurrencyUI::OnPoolableUISpawnerCreated(
    const std::shared_ptr<PoolableUISpawner>& created) {
    if (!created) {
        // No burst for this kind: there is nothing to wait for.
        if (onSpawnCompleted)
            onSpawnCompleted();
        return;
    }
    // The tokens point at events inside the old spawner, so they are removed before the next line
    // can release it.
    Unsubscribe();
    spawner = created;
    auto own = [this](PoolableUISpawner& s) { return spawner.get() == &s; };
    tokens.emplace_back(&created->OnSpawnCompleted,
                        created->OnSpawnCompleted.Subscribe([this, own](PoolableUISpawner& s) {
                            // The callback is looked up when the event fires, so the one RVWatched
                            // stores later serves the second wave.
                            if (own(s) && onSpawnCompleted)
                                onSpawnCompleted();
                        }));
    tokens.emplace_back(&created->OnMovementStarted,
                        created->OnMovementStarted.Subscribe([this, own](PoolableUISpawner& s) {
                            // Uses the choice PlayMoveSequence stored: true hides the amount as
                            // the icons set off, false keeps it shown.
                            if (own(s))
                                Toggle(!hideCollectedAmountOnMovement);
                        }));
    tokens.emplace_back(&created->OnAnimationCompleted,
                        created->OnAnimationCompleted.Subscribe([this, own](PoolableUISpawner& s) {
                            if (own(s) && onCurrencyAnimationCompleted)
                                onCurrencyAnimationCompleted();
                        }));
    tokens.emplace_back(&created->OnSpawnerKilled,
                        created->OnSpawnerKilled.Subscribe(
                            [this](PoolableUISpawner& s) { OnSpawnerKilled(s); }));
    // Started only after subscribing, so events raised during the start are not missed.
    created->PlaySpawnSequence(spawnerParameters.totalAmount, spawnParent.Get());
}

void CollectedCurrencyUI::PlayMoveSequence(bool hideCollectedAmount) {
    if (!spawner)
        return;
    // Set before the movement starts, because the OnMovementStarted handler reads it.
    hideCollectedAmountOnMovement = hideCollectedAmount;
    spawner->PlayMoveSequence();
}

void CollectedCurrencyUI::RVWatched(int rvMultiplier, std::function<void()> onSpawned) {
    onSpawnCompleted = std::move(onSpawned);
    // The stored total itself grows: 50 with a multiplier of 3 becomes 150, and the text shows
    // "+150".
    spawnerParameters.totalAmount *= rvMultiplier;
    SetAmountText(spawnerParameters.totalAmount);
    if (settings.collectedAmountText) {
        engine::Transform& text = settings.collectedAmountText->transform();
        text.SetPosition(text.position() - engine::Vector3(0.0f, MultipliedTextDrop, 0.0f));
    }
    // With no burst to extend, the text still shows the new amount and the callback runs at once.
    if (!spawner) {
        if (onSpawnCompleted)
            onSpawnCompleted();
        return;
    }
    // Landings count the multiplied amount in.
    spawner->SetTotalAmount(spawnerParameters.totalAmount);
    // Dividing gives back the amount before the video, 150 / 3 = 50, which sizes the second wave
    // while the spawner's total is 150. The check avoids dividing by zero.
    const int before = rvMultiplier != 0 ? spawnerParameters.totalAmount / rvMultiplier : 0;
    spawner->PlaySpawnSequence(before, spawnParent.Get(), SecondWaveOuterRadius);
}

// Once the spawner is forgotten, PlayMoveSequence does nothing and RVWatched takes its path
// without a burst.
void CollectedCurrencyUI::OnSpawnerKilled(PoolableUISpawner&) {
    Unsubscribe();
    spawner.reset();
}

void CollectedCurrencyUI::Unsubscribe() {
    for (auto& [event, token] : tokens)
        event->Unsubscribe(token);
    tokens.clear();
}

// Reports completion directly, without waiting for a spawner event or stopping a burst.
void CollectedCurrencyUI::FinishSequence() const {
    if (onCurrencyAnimationCompleted)
        onCurrencyAnimationCompleted();
}

}  // namespace korvel::Plovets::UI::Elements::CollectedCurrency
