// The cash-register panel's view model, one for the run: the coins gathered against the
// payout, whether it is full, the video multiplier and skip token, the three commands and the
// events the presenter raises at the open panel.
#pragma once

#include <functional>
#include <memory>

#include "commons/sorbel/Elements/IPanelProperty.h"
#include "engine/core/Event.h"
#include "game/UI/Feedback/UIFeedbackController.h"

namespace korvel::Plovets::UI::Views::IdleCoin {

class IdleCoinGeneratorPanelProperty final : public korvel::Commons::Sorbel::IPanelProperty {
public:
    bool UsesOverlay() const override { return true; }

    std::weak_ptr<Feedback::UIFeedbackController> FeedbackController;
    bool isReadyToCollect = false;
    bool HasRVSkip = false;
    int CurrentCoin = 0;
    int CoinCapacity = 0;
    int RVCoinMultiplier = 1;
    std::function<void()> OnCollectCoinCommand;
    std::function<void()> OnCloseIdleCoinPanelCommand;
    std::function<void()> OnWatchRVAndCollectCoinCommand;

    // (total amount, video watched, multiplier)
    engine::Event<int, bool, int> OnCoinCollected;
    engine::Event<> OnPropertiesUpdated;

    void TriggerCoinCollected(int totalAmount, bool rvWatched, int multiplier) {
        if (OnCoinCollected.ListenerCount() > 0)
            OnCoinCollected.Raise(totalAmount, rvWatched, multiplier);
    }
    void TriggerPropertyUpdated() {
        if (OnPropertiesUpdated.ListenerCount() > 0)
            OnPropertiesUpdated.Raise();
    }
};

}  // namespace korvel::Plovets::UI::Views::IdleCoin
