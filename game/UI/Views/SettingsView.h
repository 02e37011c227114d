// The settings tab's presenter: it opens "SettingsPanel" with the player's
// current switches, and carries out its commands: a switch toggles its
// setting through the settings service, then every command plays the button
// feedback (a haptic and the framework's button-press event); close goes
// back through the navigation bar (or closes the panel while there is no
// bar), restore purchases and the consent dialog go to their services.
#pragma once

#include <functional>
#include <memory>

#include "commons/sorbel/Core/Sorbel.h"
#include "game/Infrastructure/Haptics/HapticSystem.h"
#include "game/Infrastructure/Settings/SettingSystem.h"
#include "game/UI/Elements/Settings/SettingsPanelProperty.h"
#include "game/UI/Views/INavigationBarView.h"

namespace korvel::Plovets::UI::Views {

class SettingsView {
public:
    struct Services {
        std::shared_ptr<Infrastructure::SettingSystem> settings;
        std::shared_ptr<Infrastructure::HapticSystem> haptics;
        // Restores the store purchases; the result is the purchase system's.
        std::function<void()> restorePurchases;
        // Shows the consent dialog again, when there is a consent service.
        std::function<void()> showConsent;
    };

    // root lives for the whole run; navigationBar may be null.
    SettingsView(korvel::Commons::Sorbel::Sorbel& root, INavigationBarView* navigationBar,
                 Services services);
    SettingsView(const SettingsView&) = delete;
    SettingsView& operator=(const SettingsView&) = delete;

    // Nothing when the panel is already open.
    void OpenPanel();
    void ClosePanel();

    const std::shared_ptr<Elements::Settings::SettingsPanelProperty>& Property() const {
        return property_;
    }

private:
    void ButtonFeedback();
    void OnClose();
    void OnChangeSettingValue(Infrastructure::SettingType type);
    void ReadSwitches();

    korvel::Commons::Sorbel::Sorbel& root_;
    INavigationBarView* navigationBar_;
    Services services_;
    std::shared_ptr<Elements::Settings::SettingsPanelProperty> property_;
};

}  // namespace korvel::Plovets::UI::Views
