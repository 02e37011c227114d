// The game's piggy-bank view: the library's, covering the screen with the input blocker while
// the store answers a buy, with the game's haptics and effects.
#pragma once

#include <functional>
#include <string>

#include "commons/piggybanksystem/Ui/PiggyBankViewBase.h"

namespace korvel::Plovets::UI::PiggyBank {

class PiggyBankView final : public korvel::Commons::PiggyBankSystem::Ui::PiggyBankViewBase {
public:
    struct Services {
        // Opens the input blocker (with its loading indicator, not transparent) and closes it.
        std::function<void()> openInputBlocker;
        std::function<void()> closeInputBlocker;
        std::function<void()> haptics;
        // Raises one of the game's effect events.
        std::function<void(int)> raiseEffect;
    };

    PiggyBankView(korvel::Commons::Sorbel::Sorbel& root, Services services)
        : PiggyBankViewBase(root), services_(std::move(services)) {}

    void OnCloseCommand() override;
    void OnPurchaseButton() override;
    void OnPurchaseCallback(bool success, const std::string& message) override;

private:
    void PlayHapticFeedback() const {
        if (services_.haptics)
            services_.haptics();
    }

    Services services_;
    bool blockerOpen_ = false;
};

}  // namespace korvel::Plovets::UI::PiggyBank
