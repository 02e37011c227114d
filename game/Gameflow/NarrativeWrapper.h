// The tutorial's narrative dialogs over the game's narrative system. A
// DisplayNarrative line finishes once its dialog is shown (its opening has
// ended), so a script shows a line, waits for the dialog's Next button
// ("FtueDialog.Button.Next") and hides it; a HideNarrative line finishes once
// the dialog is gone, at once when none is open.
#pragma once

#include <memory>
#include <string>

#include "commons/ftue/INarrativeProvider.h"
#include "commons/narrative/NarrativeSystem.h"

namespace korvel::Plovets::Gameflow {

class NarrativeWrapper final : public korvel::Commons::Ftue::INarrativeProvider {
public:
    explicit NarrativeWrapper(std::shared_ptr<korvel::Commons::Narrative::NarrativeSystem> system)
        : narrative_(std::move(system)) {}

    void DisplayNarrativeId(const std::string& narrativeId, bool willDisplayNextButton,
                            bool willDisplayTheOverlay, OnDone onDone) override {
        if (!narrative_) {
            if (onDone) {
                onDone(narrativeId);
            }
            return;
        }
        narrative_->DisplayDialog(narrativeId, willDisplayNextButton, willDisplayTheOverlay,
                                  std::move(onDone));
    }
    void HideNarrative(OnDone onDone) override {
        if (!narrative_) {
            if (onDone) {
                onDone("");
            }
            return;
        }
        narrative_->HideDialog(std::move(onDone));
    }

private:
    std::shared_ptr<korvel::Commons::Narrative::NarrativeSystem> narrative_;
};

}  // namespace korvel::Plovets::Gameflow
