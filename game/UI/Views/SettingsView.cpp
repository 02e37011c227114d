// The settings panel's commands.
#include "game/UI/Views/SettingsView.h"

#include "commons/utilities/Debug/DebugWrapper.h"
#include "game/UI/UIButtonData.h"
#include "game/UI/UIElementNames.h"

namespace korvel::Plovets::UI::Views {

using korvel::Commons::Utility::Debug::DebugWrapper;
using Infrastructure::SettingType;

// Connects the settings panel's commands to the services and the navigation bar through one
// property that lives as long as the view. The switches are read when the view is built and again
// before each opening, so changes made elsewhere show up the next time. Close is routed through
// the navigation bar when there is one, and otherwise goes straight to ClosePanel. Unset services
// are skipped, but the button feedback still plays.
SettingsView::SettingsView(korvel::Commons::Sorbel::Sorbel& root,
                           INavigationBarView* navigationBar, Services services)
    : root_(root),
      navigationBar_(navigationBar),
      services_(std::move(services)),
      property_(std::make_shared<Elements::Settings::SettingsPanelProperty>()) {
    ReadSwitches();
    property_->OnClosePanelCommand = [this] { OnClose(); };
    property_->OnRestorePurchasesCommand = [this] {
        ButtonFeedback();
        if (services_.restorePurchases) {
            services_.restorePurchases();
        }
    };
    property_->OnWithdrawConsentCommand = [this] {
        ButtonFeedback();
        if (services_.showConsent) {
            services_.showConsent();
        }
    };
    property_->OnChangeSettingValueCommand = [this](SettingType type) {
        OnChangeSettingValue(type);
    };
}

// Without a settings service the switches keep the values they already have.
void SettingsView::ReadSwitches() {
    if (!services_.settings) {
        return;
    }
    property_->IsSoundOn = services_.settings->GetSettingState(SettingType::Sound);
    property_->IsMusicOn = services_.settings->GetSettingState(SettingType::Music);
    property_->IsHapticsOn = services_.settings->GetSettingState(SettingType::Haptic);
}

void SettingsView::OpenPanel() {
    if (root_.IsActive(UIElementNames::SettingsPanel)) {
        return;
    }
    // The read comes before Open so that the panel is built from the stored settings.
    ReadSwitches();
    auto result = root_.Open(UIElementNames::SettingsPanel, property_);
    if (!result.IsSuccess()) {
        DebugWrapper::Log("Settings Panel did not open successfully. Error: " +
                          result.error().message());
    }
}

// Does not check whether the panel is active; a Close that is refused is only logged.
void SettingsView::ClosePanel() {
    auto result = root_.Close(UIElementNames::SettingsPanel);
    if (!result.IsSuccess()) {
        DebugWrapper::Log("Settings Panel did not close successfully. Error: " +
                          result.error().message());
    }
}

// The haptic is optional, while the button-press event is raised in any case. Every command of the
// panel raises it under the same sub-element name.
void SettingsView::ButtonFeedback() {
    if (services_.haptics) {
        services_.haptics->Trigger(
            static_cast<Infrastructure::HapticFeedbackType>(UIButtonData::ButtonFeedback));
    }
    root_.TriggerSubElementEvent(UIElementNames::SettingsPanel, "OnChangeSettingValueCommand",
                                 UIElementNames::SubElementEvents::GenericButtonPress);
}

void SettingsView::OnClose() {
    ButtonFeedback();
    // The bar is told instead of closing the panel directly, so that it takes part in leaving the
    // tab.
    if (navigationBar_ != nullptr) {
        navigationBar_->CloseSettingsPanelCommand();
    } else {
        ClosePanel();
    }
}

// The setting is toggled before the feedback, so the haptic is requested with the new state
// already in place, including when the haptics switch itself was pressed.
void SettingsView::OnChangeSettingValue(SettingType type) {
    if (services_.settings) {
        services_.settings->ToggleSettingState(type);
    }
    ButtonFeedback();
}

}  // namespace korvel::Plovets::UI::Views
