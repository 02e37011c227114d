// The settings panel's switches and buttons.
#include "game/UI/Elements/Settings/SettingsPanel.h"

#include "game/UI/Elements/VersionNumberText.h"

namespace korvel::Plovets::UI::Elements::Settings {

// Passes the panel's switch changes and button presses on to the commands of its property. Opening
// reads the states and binds the switches, and closing unbinds them. The handlers look up the
// property and the command at each press, so a missing one makes the press do nothing.
void SettingsPanel::OnOpened() {
    SettingSwitches::States states;
    if (property) {
        // The braces fill States in its own order, sound, music, haptics. All three are bools, so
        // a swapped pair would still compile. Without a property the States defaults stand and
        // every switch shows on.
        states = {property->IsSoundOn, property->IsMusicOn, property->IsHapticsOn};
    }
    switches_.Bind(soundToggle, musicToggle, hapticToggle, states,
                   [this](Infrastructure::SettingType type) {
                       if (property && property->OnChangeSettingValueCommand) {
                           property->OnChangeSettingValueCommand(type);
                       }
                   });
    // The label's own version element writes the text: one place knows how it reads.
    if (auto* display = versionDisplay.Get()) {
        if (auto* version = display->gameObject().GetComponent<VersionNumberText>())
            version->Refresh();
    }
    UiPanel::OnOpened();
}

void SettingsPanel::OnClosed() {
    switches_.Unbind();
    UiPanel::OnClosed();
}

void SettingsPanel::OnOverlayInteraction(korvel::Commons::Sorbel::InteractionType type,
                                         int priority) {
    // Only a click of priority 0 closes the panel; other interactions fall through.
    if (type == korvel::Commons::Sorbel::InteractionType::Click && priority == 0) {
        ClosePanelCommand();
    }
}

void SettingsPanel::ClosePanelCommand() {
    if (property && property->OnClosePanelCommand) {
        property->OnClosePanelCommand();
    }
}

void SettingsPanel::RestorePurchasesButton() {
    if (property && property->OnRestorePurchasesCommand) {
        property->OnRestorePurchasesCommand();
    }
}

void SettingsPanel::WithdrawConsentButton() {
    if (property && property->OnWithdrawConsentCommand) {
        property->OnWithdrawConsentCommand();
    }
}

}  // namespace korvel::Plovets::UI::Elements::Settings
