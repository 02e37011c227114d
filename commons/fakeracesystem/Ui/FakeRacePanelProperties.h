// The race panel's view model: the race's state and UI data, the close, start
// and collect commands, and the events the view raises at the open panel.
#pragma once

#include <cstdint>
#include <functional>

#include "commons/fakeracesystem/FakeRaceUIData.h"
#include "commons/fakeracesystem/RaceState.h"
#include "commons/sorbel/Elements/IPanelProperty.h"
#include "engine/core/Event.h"

namespace korvel::Commons::FakeRaceSystem::Ui {

class FakeRacePanelProperties final : public korvel::Commons::Sorbel::IPanelProperty {
public:
    bool UsesOverlay() const override { return true; }

    FakeRaceSystem::RaceState RaceState = FakeRaceSystem::RaceState::NA;
    FakeRaceUIData fakeRaceData;
    std::function<void()> OnCloseCommand;
    std::function<void()> OnStartRaceCommand;
    std::function<void()> OnFinalizeRaceCommand;

    engine::Event<> OnPropertyUpdated;
    engine::Event<std::int32_t> OnRaceRemainingTimeUpdated;

    void TriggerPropertyUpdated() {
        if (OnPropertyUpdated.ListenerCount() > 0)
            OnPropertyUpdated.Raise();
    }
    void TriggerRaceRemainingTimeUpdated(std::int32_t remaining) {
        if (OnRaceRemainingTimeUpdated.ListenerCount() > 0)
            OnRaceRemainingTimeUpdated.Raise(remaining);
    }
};

}  // namespace korvel::Commons::FakeRaceSystem::Ui
