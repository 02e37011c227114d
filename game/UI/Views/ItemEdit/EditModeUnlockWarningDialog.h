// The dialog that tells a player pressing the locked item-edit button what unlocks it.
#pragma once

#include <string>

#include "commons/sorbel/Elements/IDialogProperty.h"
#include "commons/sorbel/Elements/UiDialog.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace korvel::Plovets::UI::Views::ItemEdit {

// Carries a title and a content string from the opener to a dialog that writes them into its two
// labels. The property must be filled before opening: the dialog reads it once, in OnOpened, so a
// later SetTitle or SetContent does not reach labels already written. A click on the overlay
// closes the dialog.
class EditModeUnlockWarningProperty final : public korvel::Commons::Sorbel::IDialogProperty {
public:
    bool UsesOverlay() const override { return true; }
    const std::string& Title() const override { return title_; }
    void SetTitle(std::string title) override { title_ = std::move(title); }
    const std::string& Content() const override { return content_; }
    void SetContent(std::string content) override { content_ = std::move(content); }
    bool WillAutoClose() const override { return true; }

private:
    std::string title_;
    std::string content_;
};

class EditModeUnlockWarningDialog final
    : public korvel::Commons::Sorbel::UiDialog<EditModeUnlockWarningProperty> {
public:
    engine::Handle<engine::Text> titleDisplay;
    engine::Handle<engine::Text> contentDisplay;

    void OnOverlayInteraction(korvel::Commons::Sorbel::InteractionType type, int priority) override {
        // Only a click with priority 0 closes the dialog; other interaction types and priorities
        // are ignored.
        if (type == korvel::Commons::Sorbel::InteractionType::Click && priority == 0)
            OnCloseCommand();
    }

protected:
    void OnOpened() override {
        // Without a property the labels keep their text, and a label that is not set is skipped on
        // its own.
        if (property) {
            if (auto* title = titleDisplay.Get())
                title->SetText(property->Title());
            if (auto* content = contentDisplay.Get())
                content->SetText(property->Content());
        }
        UiDialog::OnOpened();
    }
};

}  // namespace korvel::Plovets::UI::Views::ItemEdit
