// The pause panel's switches and buttons.
#include "game/UI/Elements/Pause/LevelPausePanel.h"

namespace korvel::Plovets::UI::Elements::Pause {

// Opening copies the property's states into the switches, then binds them to one callback that
// forwards only the type of the setting that changed, not its new value; closing unbinds them. The
// buttons and the overlay click forward to the property's commands, and do nothing when the
// property or the command is unset.
void LevelPausePanel::OnOpened() {
    Settings::SettingSwitches::States states;
    if (property) {
        // Sound, music, haptics, in step with the toggles passed to Bind. The property declares
        // haptics before music, so following its order here would swap those two.
        states = {property->IsSoundOn, property->IsMusicOn, property->IsHapticsOn};
    }
    switches_.Bind(soundToggle, musicToggle, hapticToggle, states,
                   [this](Infrastructure::SettingType type) {
                       if (property && property->OnChangeSettingValueCommand) {
                           property->OnChangeSettingValueCommand(type);
                       }
                   });
    UiPanel::OnOpened();
}

void LevelPausePanel::OnClosed() {
    switches_.Unbind();
    UiPanel::OnClosed();
}

void LevelPausePanel::ReturnHomeCommand() {
    if (property && property->OnReturnHomeCommand) {
        property->OnReturnHomeCommand();
    }
}

void LevelPausePanel::RestartStageCommand() {
    if (property && property->OnRestartStageCommand) {
        property->OnRestartStageCommand();
    }
}

void LevelPausePanel::ClosePanelCommand() {
    if (property && property->OnClosePanelCommand) {
        property->OnClosePanelCommand();
    }
}

void LevelPausePanel::OnOverlayInteraction(korvel::Commons::Sorbel::InteractionType type,
                                           int priority) {
    if (type == korvel::Commons::Sorbel::InteractionType::Click && priority == 0) {
        ClosePanelCommand();
    }
}

}  // namespace korvel::Plovets::UI::Elements::Pause
