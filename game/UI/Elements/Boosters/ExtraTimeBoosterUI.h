// The extra-time button: shown on timed levels only, from its unlock level.
#pragma once

#include "game/UI/Elements/Boosters/BoosterContainerUI.h"

namespace korvel::Plovets::UI::Elements::Boosters {

// Lets the base class open the button, then narrows its visibility to timed levels and last grants
// the tutorial's free press.
class ExtraTimeBoosterUI final : public BoosterContainerUI {
public:
    void BoosterPanelOpened(const CoreGameplay::LevelParameters& levelParameters,
                            bool hasActiveFTUE) override {
        BoosterContainerUI::BoosterPanelOpened(levelParameters, false);
        // Must follow the base call, which sets visibility from the unlock level alone.
        gameObject().SetActive(IsTimed(levelParameters) &&
                               MeetsMinimumLevelToOpen(levelParameters));
        if (StandardLevelNumber() == levelNumberToActivate && hasActiveFTUE) {
            ProcessTutorialAction();
        }
    }
};

}  // namespace korvel::Plovets::UI::Elements::Boosters
