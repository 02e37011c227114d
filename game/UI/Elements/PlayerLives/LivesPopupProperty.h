// The lives popup's view model, one for the run: the lives figures and
// prices, what may be offered, the popup's commands and the events that
// refresh it. It uses the layer overlay.
#pragma once

#include <functional>

#include "commons/sorbel/Elements/IPanelProperty.h"
#include "engine/core/Event.h"

namespace korvel::Plovets::UI::Elements::PlayerLives {

class LivesPopupProperty final : public korvel::Commons::Sorbel::IPanelProperty {
public:
    bool UsesOverlay() const override { return true; }

    int MaxLives = 0;
    int CurrentLife = 0;
    // Seconds to the next life.
    float RemainingTime = 0.0f;
    int OneLifeCost = 0;
    int AllLivesCost = 0;
    bool HasInfiniteLives = false;
    int InfiniteLivesTime = 0;
    // The player holds a skip token, spent instead of a video.
    bool HasRVSkip = false;
    bool CanRefillOneLifeWithRV = false;
    bool CanPurchaseOneLife = false;

    std::function<void()> OnCloseCommand;
    std::function<void()> OnWatchRVCommand;
    std::function<void()> OnPurchaseOneLifeCommand;
    std::function<void()> OnRefillCommand;

    engine::Event<> OnPropertyUpdated;
    engine::Event<int> OnRemainingTimeUpdatedForNextHealth;
    engine::Event<int> OnInfiniteLivesTimeUpdated;

    void TriggerPropertyUpdated() { OnPropertyUpdated.Raise(); }
    void TriggerRemainingTimeUpdatedForNextHealth(int seconds) {
        OnRemainingTimeUpdatedForNextHealth.Raise(seconds);
    }
    void TriggerInfiniteLivesTimeUpdated(int seconds) { OnInfiniteLivesTimeUpdated.Raise(seconds); }
};

}  // namespace korvel::Plovets::UI::Elements::PlayerLives
