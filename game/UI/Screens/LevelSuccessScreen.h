// The screen after a won level. It plays the level's rewards in order on timers that a tap
// hurries: the top bar's hammer counter, the celebration with its bursts, the hammers (their
// "+N", their icons, their flight to the bar), then the coins, which wait for Collect or for
// the multiplier video (or a skip token in its place); then the next-level and home buttons.
// Whatever the reward lines hold, even nothing or a currency it has no icons for, the sequence
// reaches its buttons.
#pragma once

#include <functional>

#include "commons/sorbel/Elements/UiPanel.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/render/ParticleBurstSettings.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Monetization/CurrencyTracker/CollectedCurrencyHolder.h"
#include "game/UI/Elements/CollectedCurrency/CollectedCurrencyPanel.h"
#include "game/UI/PointerDownListener.h"
#include "game/UI/Screens/LevelSuccessProperty.h"

namespace korvel::Plovets::UI::Screens {

class LevelSuccessScreen final : public korvel::Commons::Sorbel::UiPanel<LevelSuccessProperty> {
public:
    enum class State {
        Off = 0,
        WaitingToShowTopHammerIndicator = 1,
        WaitingToShowCelebrationElements = 2,
        WaitingToShowCollectedHammerAmount = 3,
        WaitingToSpawnCollectedHammers = 4,
        WaitingToMoveHammer = 5,
        WaitingToCompleteHammerMovement = 6,
        WaitingToSpawnOtherCurrencies = 7,
        Completed = 8
    };

    engine::Handle<engine::GameObject> celebrationElementsRoot;
    engine::Handle<engine::GameObject> collectButton;
    engine::Handle<engine::GameObject> watchRVButton;
    engine::Handle<engine::GameObject> skipRVButton;
    engine::Handle<engine::GameObject> homeButton;
    engine::Handle<engine::GameObject> nextButton;
    engine::Handle<engine::GameObject> taskNotification;
    engine::Handle<engine::GameObject> startingGiftText;
    engine::Handle<engine::Text> watchRVText;
    engine::Handle<engine::Text> skipItButtonText;
    engine::Handle<engine::Text> nextLevelText;
    engine::Handle<engine::Text> difficultyText;
    engine::Handle<PointerDownListener> pointerDownListener;
    // The bursts of the celebration are thrown from these, each moved to its spawn point.
    engine::Handle<engine::Transform> leftParticle;
    engine::Handle<engine::Transform> rightParticle;
    engine::Handle<engine::Transform> leftParticleSpawnPos;
    engine::Handle<engine::Transform> rightParticleSpawnPos;
    engine::Handle<Elements::CollectedCurrency::CollectedCurrencyPanel> collectedCurrencyPanel;
    engine::Handle<engine::Image> difficultyRibbonImage;
    engine::Handle<engine::Image> difficultyGlowImage;
    engine::Color hardLevelColor = engine::Color::white();
    engine::Color veryHardLevelColor = engine::Color::white();

    // Real seconds between the steps.
    float hammerEmergenceTime = 0.0f;
    float celebrationElementsEmergenceTime = 0.0f;
    float initialCurrencyEmergenceTime = 1.5f;
    float hammerSpawnDelayTime = 1.0f;
    engine::ParticleBurstSettings leftBurst;
    engine::ParticleBurstSettings rightBurst;

    korvel::Commons::Sorbel::UiResult<korvel::Commons::Sorbel::UiError> Initialize(
        korvel::Commons::Sorbel::IUiWindowManager& manager) override;

    // The buttons.
    void CollectCommand();
    void WatchRVButton();
    void ReturnHomeCommand();
    void PlayNextLevelCommand();
    // Any press on the screen.
    void OnPointerDown();

    [[nodiscard]] State CurrentState() const { return state; }

protected:
    void OnOpened() override;
    void OnClosed() override;

private:
    void PlayLevelEndSequence();
    void OnTopHammerIndicatorShown();
    void OnCelebrationElementsShown();
    void AppendCurrencyEarningSequence(float delay);
    void OnCollectedHammerAmountShown();
    void OnSpawnCollectedHammers();
    void OnCollectedHammerSpawned();
    void OnCurrencyAnimationCompleted();
    void OnRvWatched(bool success);
    void SpawnCoins();
    void Complete();
    void ToggleCollectButtons(bool active);
    void ToggleDirectionButtons(bool active);
    void SetDifficultyVisuals();
    void After(float seconds, void (LevelSuccessScreen::*step)());
    static void Show(const engine::Handle<engine::GameObject>& part, bool shown);

    Monetization::CollectedCurrencyHolder currentCurrency;
    State state = State::Off;
    engine::Tween currentTween;
    // Set while the coins of a Collect fly, so that only their landing moves the sequence on.
    bool coinsInFlight = false;
    // One command per opening: a second press on home or next does nothing.
    bool commandSent = false;
    engine::Subscription rvWatched;
    engine::Subscription visibleState;
};

}  // namespace korvel::Plovets::UI::Screens
