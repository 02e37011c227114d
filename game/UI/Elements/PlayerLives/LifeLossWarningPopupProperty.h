// The life-loss warning's view model: whether it offers to go on playing, and
// its two commands. It uses the layer overlay.
#pragma once

#include <functional>

#include "commons/sorbel/Elements/IPanelProperty.h"

namespace korvel::Plovets::UI::Elements::PlayerLives {

class LifeLossWarningPopupProperty final : public korvel::Commons::Sorbel::IPanelProperty {
public:
    bool UsesOverlay() const override { return true; }

    bool ShowContinueButton = false;
    std::function<void()> OnCloseCommand;
    std::function<void()> OnQuitLevelCommand;
};

}  // namespace korvel::Plovets::UI::Elements::PlayerLives
