// The race's button on the left side bar: the library's button, as a side-bar widget, with
// the button haptic after a press.
#pragma once

#include <functional>

#include "commons/fakeracesystem/Ui/FakeRaceButtonBase.h"
#include "game/Metagame/Widgets/IWidget.h"

namespace korvel::Plovets::UI::FakeRace {

class FakeRaceButton final : public korvel::Commons::FakeRaceSystem::Ui::FakeRaceButtonBase,
                             public Metagame::IWidget {
public:
    // The button haptic; may be empty.
    std::function<void()> haptics;

    void OnButtonCommand() override {
        FakeRaceButtonBase::OnButtonCommand();
        if (haptics)
            haptics();
    }

    void Show() override { gameObject().SetActive(true); }
    void Hide() override { gameObject().SetActive(false); }
    void SetStatus(std::shared_ptr<const Metagame::WidgetStatus>) override {}
    Metagame::WidgetType Type() const override { return Metagame::WidgetType::FakeRace; }
};

}  // namespace korvel::Plovets::UI::FakeRace
