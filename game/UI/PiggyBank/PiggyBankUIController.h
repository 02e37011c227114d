// The game's piggy-bank UI controller: the library's, telling one listener of each state
// change as well, so the button is asked for only once the bank is unlocked.
#pragma once

#include <functional>

#include "commons/piggybanksystem/Ui/PiggyBankUIControllerBase.h"

namespace korvel::Plovets::UI::PiggyBank {

class PiggyBankUIController final
    : public korvel::Commons::PiggyBankSystem::Ui::PiggyBankUIControllerBase {
public:
    using State = korvel::Commons::PiggyBankSystem::PiggyBankState;

    void SetOnStateUpdatedCallback(std::function<void(State)> action) {
        onStateUpdated_ = std::move(action);
    }
    void OnPiggyBankStateUpdated(State state) override {
        PiggyBankUIControllerBase::OnPiggyBankStateUpdated(state);
        if (onStateUpdated_)
            onStateUpdated_(state);
    }

private:
    std::function<void(State)> onStateUpdated_;
};

}  // namespace korvel::Plovets::UI::PiggyBank
