// The settings panel's switches and buttons.
#include "game/UI/Elements/Settings/SettingsPanel.h"

#include "engine/core/Application.h"

namespace korvel::Plovets::UI::Elements::Settings {

using Infrastructure::SettingType;

void SettingsPanel::OnOpened() {
    const struct {
        engine::Toggle* toggle;
        bool on;
        SettingType type;
        engine::Subscription* listener;
    } switches[] = {
        {soundToggle.Get(), property ? property->IsSoundOn : true, SettingType::Sound,
         &soundChanged_},
        {musicToggle.Get(), property ? property->IsMusicOn : true, SettingType::Music,
         &musicChanged_},
        {hapticToggle.Get(), property ? property->IsHapticsOn : true, SettingType::Haptic,
         &hapticChanged_},
    };
    for (const auto& s : switches) {
        if (s.toggle == nullptr) {
            continue;
        }
        s.toggle->SetIsOnWithoutNotify(s.on);
        const SettingType type = s.type;
        *s.listener = s.toggle->onValueChanged.SubscribeScoped([this, type](bool) {
            if (property && property->OnChangeSettingValueCommand) {
                property->OnChangeSettingValueCommand(type);
            }
        });
    }
    if (auto* version = versionDisplay.Get()) {
        version->SetText("v" + engine::Application::version());
    }
    UiPanel::OnOpened();
}

void SettingsPanel::OnClosed() {
    soundChanged_.Reset();
    musicChanged_.Reset();
    hapticChanged_.Reset();
    UiPanel::OnClosed();
}

void SettingsPanel::OnOverlayInteraction(korvel::Commons::Sorbel::InteractionType type,
                                         int priority) {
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
