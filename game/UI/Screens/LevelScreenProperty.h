// The level screen's view model, new for every level start: the level being played, the two
// button commands, and the stage events the level view relays to the open screen.
#pragma once

#include <functional>

#include "commons/sorbel/Elements/IPanelProperty.h"
#include "engine/core/Event.h"
#include "game/CoreGameplay/LevelParameters.h"
#include "game/CoreGameplay/LevelType.h"

namespace korvel::Plovets::UI::Screens {

class LevelScreenProperty final : public korvel::Commons::Sorbel::IPanelProperty {
public:
    bool UsesOverlay() const override { return false; }

    CoreGameplay::LevelParameters LevelParameters;
    std::function<void()> OnReturnHomeCommand;
    std::function<void()> OnResetStageCommand;

    // currentPhase is 1-based.
    engine::Event<CoreGameplay::LevelType, int, int> OnStageStarted;
    engine::Event<> OnStageCompleted;

    // Each raises its event only when something listens.
    void TriggerStageStarted(CoreGameplay::LevelType type, int currentPhase, int totalPhase) {
        if (OnStageStarted.ListenerCount() > 0)
            OnStageStarted.Raise(type, currentPhase, totalPhase);
    }
    void TriggerStageCompleted() {
        if (OnStageCompleted.ListenerCount() > 0)
            OnStageCompleted.Raise();
    }
};

}  // namespace korvel::Plovets::UI::Screens
