// One currency of the level-success rewards (coins or hammers): its "+N", its burst of level-
// end icons around its spawn point, which waits until the screen flies it, and a second wave
// when a video multiplied the coins. It holds at most one burst and forgets it when killed.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/UI/Feedback/UIFeedbackController.h"

namespace korvel::Plovets::UI::Elements::CollectedCurrency {

class CollectedCurrencyUI {
public:
    struct Settings {
        engine::Handle<engine::Transform> spawnPos;
        Feedback::PoolableUIType poolableUIType = Feedback::PoolableUIType::Coin;
        engine::Handle<engine::GameObject> collectedRoot;
        engine::Handle<engine::Text> collectedAmountText;
    };
    // The amount text moves down this far when a video multiplies the amount.
    static constexpr float MultipliedTextDrop = 0.25f;
    static constexpr float SecondWaveOuterRadius = 0.5f;

    CollectedCurrencyUI(Feedback::UIFeedbackController& feedbackController, Settings settings,
                        engine::Transform& spawnParent,
                        std::function<void()> onCurrencyAnimationCompleted);
    ~CollectedCurrencyUI();
    CollectedCurrencyUI(const CollectedCurrencyUI&) = delete;
    CollectedCurrencyUI& operator=(const CollectedCurrencyUI&) = delete;

    void Toggle(bool active) const;
    void UpdateCollectedCurrencyAmount(int amount) const;
    // onSpawnCompleted runs when the icons are out, or at once when no burst could be made,
    // so the screen always goes on.
    void PlaySpawnSequence(int totalAmount, std::function<void()> onSpawnCompleted);
    void PlayMoveSequence(bool hideCollectedAmount);
    // The amount becomes rvMultiplier times larger and a second wave joins the first.
    void RVWatched(int rvMultiplier, std::function<void()> onSpawnCompleted);
    void FinishSequence() const;

    [[nodiscard]] const std::shared_ptr<Feedback::PoolableUISpawner>& Spawner() const {
        return spawner;
    }
    [[nodiscard]] int TotalAmount() const { return spawnerParameters.totalAmount; }

private:
    void OnPoolableUISpawnerCreated(const std::shared_ptr<Feedback::PoolableUISpawner>& created);
    void OnSpawnerKilled(Feedback::PoolableUISpawner& killed);
    void Unsubscribe();
    void SetAmountText(int amount) const;

    Feedback::UIFeedbackController* feedbackController;
    Settings settings;
    engine::Handle<engine::Transform> spawnParent;
    std::function<void()> onCurrencyAnimationCompleted;
    std::function<void()> onSpawnCompleted;
    std::shared_ptr<Feedback::PoolableUISpawner> spawner;
    std::vector<std::pair<engine::Event<Feedback::PoolableUISpawner&>*, engine::EventToken>> tokens;
    Feedback::PoolableUISpawnerParameters spawnerParameters;
    bool hideCollectedAmountOnMovement = false;
    engine::Vector3 amountTextInitialPosition;
};

}  // namespace korvel::Plovets::UI::Elements::CollectedCurrency
