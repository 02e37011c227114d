// The settings panel's view model: the three switches' states and the
// panel's commands. It uses the layer overlay.
#pragma once

#include <functional>

#include "commons/sorbel/Elements/IPanelProperty.h"
#include "game/Infrastructure/Settings/SettingType.h"

namespace korvel::Plovets::UI::Elements::Settings {

class SettingsPanelProperty final : public korvel::Commons::Sorbel::IPanelProperty {
public:
    bool UsesOverlay() const override { return true; }

    bool IsSoundOn = true;
    bool IsHapticsOn = true;
    bool IsMusicOn = true;
    std::function<void()> OnClosePanelCommand;
    std::function<void()> OnRestorePurchasesCommand;
    std::function<void()> OnWithdrawConsentCommand;
    std::function<void(Infrastructure::SettingType)> OnChangeSettingValueCommand;
};

}  // namespace korvel::Plovets::UI::Elements::Settings
