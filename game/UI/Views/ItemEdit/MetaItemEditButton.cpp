// The item-edit button.
#include "game/UI/Views/ItemEdit/MetaItemEditButton.h"

#include <stdexcept>

#include "game/Metagame/Widgets/MetaItemEditStatus.h"
#include "game/UI/SidePanelUiEvents.h"

namespace korvel::Plovets::UI::Views::ItemEdit {

namespace Status = Metagame::MetaItemEditStatus;

// Reports a press through a static event and turns each item-edit status into the button's look or
// visibility. The press checks no status: its listener decides what it means.
void MetaItemEditButton::OnMetaEditCommand() {
    SidePanelUiEvents::TriggerMetaEditButtonPressed();
    if (buttonFeedback)
        buttonFeedback();
}

void MetaItemEditButton::SetStatus(std::shared_ptr<const Metagame::WidgetStatus> status) {
    // A null status gives a null pointer, on which every cast below fails, so it ends in the throw
    // like an unknown type.
    const auto* s = status.get();
    if (dynamic_cast<const Status::Disabled*>(s) != nullptr) {
        if (auto* image = target.Get())
            image->SetColor(disabledImage);
    } else if (dynamic_cast<const Status::Enabled*>(s) != nullptr) {
        // An earlier Customizing, Activated or NotAvailable status may have hidden the button.
        Show();
        if (auto* image = target.Get())
            image->SetColor(enabledImage);
    } else if (dynamic_cast<const Status::Customizing*>(s) != nullptr ||
               dynamic_cast<const Status::Activated*>(s) != nullptr ||
               dynamic_cast<const Status::NotAvailable*>(s) != nullptr) {
        Hide();
    } else {
        throw std::out_of_range("status: not an item-edit status");
    }
}

}  // namespace korvel::Plovets::UI::Views::ItemEdit
