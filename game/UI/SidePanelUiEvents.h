// Process-wide notifications of the side panels' buttons and of the player
// quitting a level. Each trigger raises its event only when it has listeners.
#pragma once

#include "engine/core/Event.h"

namespace korvel::Plovets::UI {

class SidePanelUiEvents {
public:
    static inline engine::Event<> OnIdleCoinGeneratorButtonPressed;
    static inline engine::Event<> OnQuitLevelButtonPressed;
    static inline engine::Event<> OnMetaEditButtonPressed;

    static void TriggerIdleCoinGeneratorButtonPressed() { Raise(OnIdleCoinGeneratorButtonPressed); }
    static void TriggerQuitLevelButtonPressed() { Raise(OnQuitLevelButtonPressed); }
    static void TriggerMetaEditButtonPressed() { Raise(OnMetaEditButtonPressed); }

private:
    static void Raise(engine::Event<>& event) {
        if (event.ListenerCount() > 0) {
            event.Raise();
        }
    }
};

}  // namespace korvel::Plovets::UI
