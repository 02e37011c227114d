// The success screen's view model, one for the run and refilled at every won level: the
// feedback entry point its rewards fly through, the next level, the first coin level, whether
// a task is affordable and a skip token is held, the won level's reward lines (which the screen
// takes one by one), the video multiplier, the four commands and the two events the presenter
// raises at the open screen.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "commons/sorbel/Elements/IPanelProperty.h"
#include "engine/core/Event.h"
#include "game/CoreGameplay/LevelParameters.h"
#include "game/Monetization/CurrencyTracker/CollectedCurrencyHolder.h"
#include "game/UI/Feedback/UIFeedbackController.h"

namespace korvel::Plovets::UI::Screens {

class LevelSuccessProperty final : public korvel::Commons::Sorbel::IPanelProperty {
public:
    bool UsesOverlay() const override { return false; }

    std::shared_ptr<Feedback::UIFeedbackController> FeedbackController;
    CoreGameplay::LevelParameters NextLevelParameters;
    // 1-based.
    int LevelNumberToStartEarningCoin = 1;
    bool HasAvailableTask = false;
    bool HasRVSkip = false;
    std::vector<Monetization::CollectedCurrencyHolder> CollectedCurrencyList;
    bool CanShowRVCoinMultiplier = false;
    int RVCoinMultiplier = 1;

    std::function<void()> OnReturnHomeCommand;
    std::function<void()> OnPlayNextLevelCommand;
    std::function<void()> OnWatchRVCommand;
    std::function<void()> OnShowHammerIndicator;

    engine::Event<bool> OnRvWatched;
    engine::Event<bool> OnChangeCollectedCurrenciesVisibleState;

    // Each raises its event only when something listens.
    void TriggerRvWatched(bool success) {
        if (OnRvWatched.ListenerCount() > 0)
            OnRvWatched.Raise(success);
    }
    void ChangeCollectedCurrenciesVisibleState(bool active) {
        if (OnChangeCollectedCurrenciesVisibleState.ListenerCount() > 0)
            OnChangeCollectedCurrenciesVisibleState.Raise(active);
    }
};

}  // namespace korvel::Plovets::UI::Screens
