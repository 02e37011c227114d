// The failure screen's view model, one for the run: the number of the level just lost, whether
// the bookstore has a task the player can afford, and the two commands.
#pragma once

#include <functional>

#include "commons/sorbel/Elements/IPanelProperty.h"

namespace korvel::Plovets::UI::Screens {

class LevelFailureProperty final : public korvel::Commons::Sorbel::IPanelProperty {
public:
    bool UsesOverlay() const override { return false; }

    // 1-based.
    int LevelIndex = 0;
    bool HasAvailableTask = false;
    std::function<void()> OnReturnHomeCommand;
    std::function<void()> OnRestartLevelCommand;
};

}  // namespace korvel::Plovets::UI::Screens
