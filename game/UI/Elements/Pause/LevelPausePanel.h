// The pause panel: the sound, music and haptics switches, restart the stage,
// go home and close. The switches show the property's states when it opens
// (without a command) and, while it is open, every change of a switch toggles
// its setting once, whichever way it moved. A click on the overlay closes it.
#pragma once

#include "commons/sorbel/Elements/UiPanel.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Toggle.h"
#include "game/UI/Elements/Settings/SettingSwitches.h"
#include "game/UI/Elements/Pause/LevelPausePanelProperty.h"

namespace korvel::Plovets::UI::Elements::Pause {

class LevelPausePanel final : public korvel::Commons::Sorbel::UiPanel<LevelPausePanelProperty> {
public:
    engine::Handle<engine::Toggle> soundToggle;
    engine::Handle<engine::Toggle> musicToggle;
    engine::Handle<engine::Toggle> hapticToggle;

    void ReturnHomeCommand();
    void RestartStageCommand();
    void ClosePanelCommand();
    void OnOverlayInteraction(korvel::Commons::Sorbel::InteractionType type, int priority) override;

protected:
    void OnOpened() override;
    void OnClosed() override;

private:
    Settings::SettingSwitches switches_;
};

}  // namespace korvel::Plovets::UI::Elements::Pause
