// The piggy-bank panel's view model: the bank's state, price, capacity and contents, the buy
// and close commands, and the events the view raises at the open panel.
#pragma once

#include <functional>
#include <string>

#include "commons/piggybanksystem/PiggyBankRewardHolder.h"
#include "commons/piggybanksystem/PiggyBankState.h"
#include "commons/sorbel/Elements/IPanelProperty.h"
#include "engine/core/Event.h"

namespace korvel::Commons::PiggyBankSystem::Ui {

class PiggyBankPanelProperty final : public korvel::Commons::Sorbel::IPanelProperty {
public:
    bool UsesOverlay() const override { return true; }

    PiggyBankState State = PiggyBankState::NA;
    std::string CostText;
    int CoinCapacity = 0;
    PiggyBankRewardHolder RewardHolder;
    std::function<void()> OnPurchaseCommand;
    std::function<void()> OnCloseCommand;

    engine::Event<> OnPropertyUpdated;
    // (success, message)
    engine::Event<bool, const std::string&> OnPurchaseAttemptCompleted;

    void TriggerPropertyUpdated() {
        if (OnPropertyUpdated.ListenerCount() > 0)
            OnPropertyUpdated.Raise();
    }
    void TriggerPurchaseAttemptCompleted(bool isSuccessful, const std::string& message) {
        if (OnPurchaseAttemptCompleted.ListenerCount() > 0)
            OnPurchaseAttemptCompleted.Raise(isSuccessful, message);
    }
};

}  // namespace korvel::Commons::PiggyBankSystem::Ui
