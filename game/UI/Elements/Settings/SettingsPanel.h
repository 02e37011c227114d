// The settings panel: sound, music and haptics switches, restore purchases,
// the consent dialog again, the app version and a close button. The
// switches show the property's states when the panel opens (without raising
// a command) and, while it is open, each change asks the property to toggle
// that setting; the service toggles, so the new value is not passed on. A
// click on the overlay behind it closes it as its close button does.
#pragma once

#include "commons/sorbel/Elements/UiPanel.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/UI/Elements/Settings/SettingSwitches.h"
#include "game/UI/Elements/Settings/SettingsPanelProperty.h"

namespace korvel::Plovets::UI::Elements::Settings {

class SettingsPanel final : public korvel::Commons::Sorbel::UiPanel<SettingsPanelProperty> {
public:
    engine::Handle<engine::Toggle> soundToggle;
    engine::Handle<engine::Toggle> musicToggle;
    engine::Handle<engine::Toggle> hapticToggle;
    engine::Handle<engine::Text> versionDisplay;

    void ClosePanelCommand();
    void RestorePurchasesButton();
    void WithdrawConsentButton();
    void OnOverlayInteraction(korvel::Commons::Sorbel::InteractionType type, int priority) override;

protected:
    void OnOpened() override;
    void OnClosed() override;

private:
    SettingSwitches switches_;
};

}  // namespace korvel::Plovets::UI::Elements::Settings
