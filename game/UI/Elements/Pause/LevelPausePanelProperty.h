// The pause panel's view model: the sound, music and haptics switches and the
// panel's commands. It uses the layer overlay.
#pragma once

#include <functional>

#include "commons/sorbel/Elements/IPanelProperty.h"
#include "game/Infrastructure/Settings/SettingType.h"

namespace korvel::Plovets::UI::Elements::Pause {

class LevelPausePanelProperty final : public korvel::Commons::Sorbel::IPanelProperty {
public:
    bool UsesOverlay() const override { return true; }

    bool IsSoundOn = true;
    bool IsHapticsOn = true;
    bool IsMusicOn = true;
    std::function<void()> OnClosePanelCommand;
    std::function<void()> OnReturnHomeCommand;
    std::function<void()> OnRestartStageCommand;
    std::function<void(Infrastructure::SettingType)> OnChangeSettingValueCommand;
};

}  // namespace korvel::Plovets::UI::Elements::Pause
