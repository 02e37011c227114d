// The level-success rewards, one currency at a time: the hammers ("+N", their burst, their
// flight), then the coins, which wait for the player to collect them, with or without the
// multiplier video. Set up once; later openings of the screen reuse its two currencies.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"
#include "game/UI/Elements/CollectedCurrency/CollectedCurrencyRVAnimation.h"
#include "game/UI/Elements/CollectedCurrency/CollectedCurrencyUI.h"

namespace korvel::Plovets::UI::Elements::CollectedCurrency {

class CollectedCurrencyPanel final : public engine::Component {
public:
    engine::Handle<engine::GameObject> collectedCurrenciesRoot;
    CollectedCurrencyUI::Settings coinUISettings;
    CollectedCurrencyUI::Settings hammerUISettings;
    engine::Handle<engine::Text> rvMultiplierText;
    engine::Handle<engine::Animator> multipliedAnimation;
    engine::Handle<CollectedCurrencyRVAnimation> collectedCurrencyRvAnimation;
    engine::Handle<engine::Transform> poolParent;

    void Setup(Feedback::UIFeedbackController& feedbackController,
               std::function<void()> onCurrencyAnimationCompleted);
    // Hides the display and takes the last level's multiplier badge away.
    void LevelSuccessScreenOpened();
    void ShowHammerIndicator(int amount);
    void SpawnCollectedHammers(int totalAmount, std::function<void()> onSpawnCompleted);
    void StartHammerMovingSequence();
    void FinishHammerSequence();
    void SpawnCollectedCoins(int collectedCoinAmount);
    void CollectCoins();
    void RVWatched(bool success, int rvMultiplier, std::function<void()> onSpawnCompleted);
    void OnMultiplierTextMovementCompleted();
    void Toggle(bool active);

    [[nodiscard]] CollectedCurrencyUI* CoinUI() const { return coinUI.get(); }
    [[nodiscard]] CollectedCurrencyUI* HammerUI() const { return hammerUI.get(); }

private:
    bool initialized = false;
    std::unique_ptr<CollectedCurrencyUI> coinUI;
    std::unique_ptr<CollectedCurrencyUI> hammerUI;
    std::function<void()> onSpawnCompleted;
    int rvMultiplier = 1;
};

}  // namespace korvel::Plovets::UI::Elements::CollectedCurrency
