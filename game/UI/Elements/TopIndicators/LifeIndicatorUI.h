// The lives counter of the top bar: a heart with the count, beside it either
// "Full", the time to the next life or the infinite period's time, and a plus
// button that asks for the lives popup. Its hearts pulse when lives land.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "commons/timersystem/ITimerSystem.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/UI/Elements/TopIndicators/PopAnimation.h"

namespace korvel::Plovets::UI::Elements::TopIndicators {

class LifeIndicatorUI final : public engine::Component {
public:
    // Authored.
    engine::Handle<engine::GameObject> maxLivesRoot;
    engine::Handle<engine::GameObject> missingLivesRoot;
    engine::Handle<engine::GameObject> infiniteLivesRoot;
    std::vector<engine::Handle<engine::Text>> currentLifeTexts;
    engine::Handle<engine::Text> remainingTimeText;
    engine::Handle<engine::Text> infiniteLivesTimeText;
    std::vector<engine::Handle<engine::Transform>> hearts;
    float popDuration = 0.3f;

    std::function<void()> onAddLives;
    void SetTimers(std::shared_ptr<korvel::Commons::TimerSystem::ITimerSystem> timers) {
        timers_ = std::move(timers);
    }

    void Toggle(bool active) { gameObject().SetActive(active); }
    void Open(bool hasInfiniteLives, int currentLife, int maxLives, int remainingTimeForNextLife,
              int infiniteLivesTime);
    void Close() { Toggle(false); }
    void UpdateUIElements(bool hasInfiniteLives, int currentLife, int maxLives,
                          int remainingTimeForNextLife, int infiniteLivesTime);
    void OnRemainingTimeUpdatedForNextLife(int seconds);
    void OnInfiniteLivesTimeUpdated(int seconds);
    void UpdateLifeIndicator(int lives);
    void PlayPopAnimation();
    void CleanUp() { pop_.Stop(); }
    // The plus button's handler.
    void AddLivesButton();
    [[nodiscard]] const PopAnimation& Pop() const { return pop_; }

private:
    std::shared_ptr<korvel::Commons::TimerSystem::ITimerSystem> timers_;
    PopAnimation pop_;
    bool popReady_ = false;
};

}  // namespace korvel::Plovets::UI::Elements::TopIndicators
