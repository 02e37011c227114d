// The piggy bank's button on the right side bar: the library's button, as a side-bar widget,
// with the game's haptics and press effect.
#pragma once

#include <functional>

#include "commons/piggybanksystem/Ui/PiggyBankButtonBase.h"
#include "game/Metagame/Widgets/IWidget.h"

namespace korvel::Plovets::UI::PiggyBank {

class PiggyBankButton final : public korvel::Commons::PiggyBankSystem::Ui::PiggyBankButtonBase,
                              public Metagame::IWidget {
public:
    // Haptics, then the PiggyBankButton effect; may be empty.
    std::function<void()> pressFeedback;

    void OnButtonCommand() override {
        PiggyBankButtonBase::OnButtonCommand();
        if (pressFeedback)
            pressFeedback();
    }

    void Show() override { gameObject().SetActive(true); }
    void Hide() override { gameObject().SetActive(false); }
    void SetStatus(std::shared_ptr<const Metagame::WidgetStatus>) override {}
    Metagame::WidgetType Type() const override { return Metagame::WidgetType::PiggyBank; }
};

}  // namespace korvel::Plovets::UI::PiggyBank
