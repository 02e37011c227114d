// Builds the race's UI once a race runs: asks the widget system for the race button on the
// left bar, then wires a view on the framework root and a controller (view, button) to the
// race. The game does not start the race, so nothing builds this at start-up.
#pragma once

#include <functional>
#include <memory>

#include "commons/fakeracesystem/IFakeRaceSystem.h"
#include "commons/fakeracesystem/Ui/FakeRaceUIControllerBase.h"
#include "commons/sorbel/Core/Sorbel.h"
#include "game/Metagame/Widgets/IWidgetSystem.h"

namespace korvel::Plovets::UI::FakeRace {

class FakeRaceUIInitializer {
public:
    // The race the controller is wired to and the haptic the view plays; both outlive this.
    FakeRaceUIInitializer(std::weak_ptr<korvel::Commons::FakeRaceSystem::IFakeRaceSystem> raceSystem,
                          std::weak_ptr<Metagame::IWidgetSystem> widgetSystem,
                          std::function<void()> haptics);

    void Initialize(korvel::Commons::Sorbel::Sorbel& root);
    void OnFakeRaceWidgetCreatedCallback(Metagame::WidgetHandle widget);

    [[nodiscard]] const std::shared_ptr<korvel::Commons::FakeRaceSystem::Ui::FakeRaceUIControllerBase>&
    Controller() const {
        return controller_;
    }

private:
    std::weak_ptr<korvel::Commons::FakeRaceSystem::IFakeRaceSystem> raceSystem_;
    std::weak_ptr<Metagame::IWidgetSystem> widgetSystem_;
    std::function<void()> haptics_;
    korvel::Commons::Sorbel::Sorbel* root_ = nullptr;
    std::shared_ptr<korvel::Commons::FakeRaceSystem::Ui::FakeRaceUIControllerBase> controller_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvel::Plovets::UI::FakeRace
