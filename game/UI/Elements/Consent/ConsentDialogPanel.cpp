// The consent dialog's rows and close button.
#include "game/UI/Elements/Consent/ConsentDialogPanel.h"

namespace korvel::Plovets::UI::Elements::Consent {

// Fills the consent rows from the property's sections each time the panel opens and passes the
// player's choices back through its commands. Each toggle change also asks again whether closing
// is allowed.
void ConsentDialogPanel::OnOpened() {
    // Old subscriptions go first, so reopening does not report a change twice.
    toggled_.clear();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        engine::Toggle* toggle = rows[i].toggle.Get();
        // With three rows and two sections, the third row keeps its title and gets no handler.
        const bool known = property && i < property->Sections.size();
        if (auto* title = rows[i].title.Get(); title != nullptr && known) {
            title->SetText(property->Sections[i].title);
        }
        if (toggle == nullptr || !known) {
            continue;
        }
        // Set silently, so filling in the stored state is not taken for a choice.
        toggle->SetIsOnWithoutNotify(property->Sections[i].isOn);
        const std::string id = property->Sections[i].id;
        toggled_.push_back(toggle->onValueChanged.SubscribeScoped([this, id](bool isOn) {
            if (property && property->OnToggleCommand) {
                property->OnToggleCommand(id, isOn);
            }
            // Runs after the command, since the new choice may change CanClose's answer.
            RefreshCloseButton();
        }));
    }
    if (auto* text = links.Get(); text != nullptr && property) {
        std::string lines;
        for (const auto& link : property->PolicyLinks) {
            lines += (lines.empty() ? "" : "\n") + link;
        }
        text->SetText(lines);
    }
    RefreshCloseButton();
    UiPanel::OnOpened();
}

void ConsentDialogPanel::OnClosed() {
    toggled_.clear();
    UiPanel::OnClosed();
}

void ConsentDialogPanel::RefreshCloseButton() {
    // Without a property or a CanClose check, closing is allowed.
    const bool allowed = property && property->CanClose ? property->CanClose() : true;
    if (auto* button = closeButton.Get()) {
        button->SetInteractable(allowed);
    }
    if (auto* image = closeImage.Get()) {
        image->SetColor(allowed ? closeOn : closeOff);
    }
}

void ConsentDialogPanel::CloseCommand() {
    if (property && property->OnCloseCommand) {
        property->OnCloseCommand();
    }
}

}  // namespace korvel::Plovets::UI::Elements::Consent
