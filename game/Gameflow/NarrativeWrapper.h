// The tutorial's narrative dialogs over the game's narrative system. The
// narrative system shows no dialog yet, so a dialog step is logged and
// finishes at once, and a tutorial that shows dialogs runs on to its end.
#pragma once

#include <memory>
#include <string>

#include "commons/ftue/INarrativeProvider.h"
#include "commons/narrative/NarrativeSystem.h"
#include "commons/utilities/Debug/DebugWrapper.h"

namespace korvel::Plovets::Gameflow {

class NarrativeWrapper final : public korvel::Commons::Ftue::INarrativeProvider {
public:
    explicit NarrativeWrapper(std::shared_ptr<korvel::Commons::Narrative::NarrativeSystem> system)
        : narrative_(std::move(system)) {}

    void DisplayNarrativeId(const std::string& narrativeId, bool willDisplayNextButton,
                            bool willDisplayTheOverlay, OnDone onDone) override {
        korvel::Commons::Utility::Debug::DebugWrapper::Log(
            "[Narrative] Dialog " + narrativeId + (willDisplayNextButton ? " with" : " without") +
            " its Next button" + (willDisplayTheOverlay ? ", over the overlay" : ""));
        if (onDone) {
            onDone(narrativeId);
        }
    }
    void HideNarrative(OnDone onDone) override {
        if (onDone) {
            onDone("");
        }
    }

private:
    std::shared_ptr<korvel::Commons::Narrative::NarrativeSystem> narrative_;
};

}  // namespace korvel::Plovets::Gameflow
