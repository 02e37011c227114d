// The home screen's view model, one for the run and refilled each time the home tab opens: the
// level the play button starts, its number, the bookstore section's task progress, whether a
// task is affordable, the two button commands, and the events the home view raises at the open
// screen.
#pragma once

#include <functional>

#include "commons/sorbel/Elements/IPanelProperty.h"
#include "engine/core/Event.h"
#include "game/CoreGameplay/LevelParameters.h"

namespace korvel::Plovets::UI::Screens {

class HomePanelProperty final : public korvel::Commons::Sorbel::IPanelProperty {
public:
    bool UsesOverlay() const override { return false; }

    // Only its difficulty is shown.
    CoreGameplay::LevelParameters NextLevelParameters;
    bool HasAvailableTask = false;
    // The level index + 1.
    int StandardLevelNumber = 1;
    float TaskProgress = 0.0f;
    std::function<void()> OnPlayCommand;
    std::function<void()> OnOpenTasksPanelCommand;

    engine::Event<> OnTaskProgressUpdated;
    engine::Event<bool> OnItemPlaced;

    // Each raises its event only when something listens.
    void TriggerTaskProgressUpdated() {
        if (OnTaskProgressUpdated.ListenerCount() > 0)
            OnTaskProgressUpdated.Raise();
    }
    void TriggerItemPlaced(bool willPlayAnimation) {
        if (OnItemPlaced.ListenerCount() > 0)
            OnItemPlaced.Raise(willPlayAnimation);
    }
};

}  // namespace korvel::Plovets::UI::Screens
