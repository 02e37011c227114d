// The block placer's button: free once in the level whose tutorial introduces it.
#pragma once

#include "game/UI/Elements/Boosters/BoosterContainerUI.h"

namespace korvel::Plovets::UI::Elements::Boosters {

class BlockPlacerBoosterUI final : public BoosterContainerUI {
public:
    void BoosterPanelOpened(const CoreGameplay::LevelParameters& levelParameters,
                            bool hasActiveFTUE) override {
        BoosterContainerUI::BoosterPanelOpened(levelParameters, false);
        if (StandardLevelNumber() == levelNumberToActivate && hasActiveFTUE) {
            ProcessTutorialAction();
        }
    }
};

}  // namespace korvel::Plovets::UI::Elements::Boosters
