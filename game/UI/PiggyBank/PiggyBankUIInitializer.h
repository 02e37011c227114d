// Builds the piggy bank's UI when the launch screen has closed: the controller with its view,
// registered with the bank, and the right-bar button asked for once, at the first state that
// shows it (filling or full).
#pragma once

#include <memory>

#include "commons/piggybanksystem/IPiggyBankSystem.h"
#include "game/Metagame/Widgets/IWidgetSystem.h"
#include "game/UI/PiggyBank/PiggyBankUIController.h"
#include "game/UI/PiggyBank/PiggyBankView.h"

namespace korvel::Plovets::UI::PiggyBank {

class PiggyBankUIInitializer {
public:
    void Initialize(korvel::Commons::Sorbel::Sorbel& root, PiggyBankView::Services viewServices,
                    const std::shared_ptr<korvel::Commons::PiggyBankSystem::IPiggyBankSystem>& bank,
                    std::weak_ptr<Metagame::IWidgetSystem> widgetSystem);

    void OnPiggyBankStateUpdated(korvel::Commons::PiggyBankSystem::PiggyBankState state);
    void OnPiggyBankWidgetCreatedCallback(Metagame::WidgetHandle widget);

    [[nodiscard]] const std::shared_ptr<PiggyBankUIController>& Controller() const {
        return piggyBankUIController_;
    }
    [[nodiscard]] bool ButtonCreated() const { return buttonCreated_; }

private:
    std::shared_ptr<PiggyBankUIController> piggyBankUIController_;
    std::weak_ptr<Metagame::IWidgetSystem> widgetSystem_;
    bool buttonCreated_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvel::Plovets::UI::PiggyBank
