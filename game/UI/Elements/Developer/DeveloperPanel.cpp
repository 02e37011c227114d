// Refreshing a developer panel from its property and passing its commands on.
#include "game/UI/Elements/Developer/DeveloperPanel.h"

namespace korvel::Plovets::UI::Elements::Developer {

// Binding appends a slot name and a target handle to one of three lists, and Refresh walks those
// lists and pulls each value afresh from the property's callbacks. It runs once on opening and
// again in every LateUpdate, so a changed value needs no notification. Commands go the other way:
// Command hands the name to the property's OnCommand, and drops it when there is no property or no
// callback.
void DeveloperPanel::BindText(std::string slot, engine::Text& text) {
    texts_.push_back({std::move(slot), &text});
}

void DeveloperPanel::BindShown(std::string slot, engine::GameObject& part) {
    shown_.push_back({std::move(slot), &part});
}

void DeveloperPanel::BindFill(std::string slot, engine::Image& fill) {
    fills_.push_back({std::move(slot), &fill});
}

void DeveloperPanel::Command(const std::string& name) {
    if (property && property->OnCommand) {
        property->OnCommand(name);
    }
}

void DeveloperPanel::OnOverlayInteraction(korvel::Commons::Sorbel::InteractionType type,
                                          int priority) {
    if (type == korvel::Commons::Sorbel::InteractionType::Click && priority == 0) {
        Command(CloseCommand);
    }
}

void DeveloperPanel::Refresh() {
    if (!property) {
        return;
    }
    if (property->Text) {
        for (auto& slot : texts_) {
            if (auto* text = slot.target.Get()) {
                text->SetText(property->Text(slot.name));
            }
        }
    }
    // Each callback is optional: without Shown, the bound parts keep the state they already have.
    if (property->Shown) {
        for (auto& slot : shown_) {
            if (auto* part = slot.target.Get()) {
                const bool shown = property->Shown(slot.name);
                // Refresh runs every frame, so SetActive is called only when the part's own flag
                // really differs.
                if (part->activeSelf() != shown) {
                    part->SetActive(shown);
                }
            }
        }
    }
    if (property->Fill) {
        for (auto& slot : fills_) {
            if (auto* fill = slot.target.Get()) {
                fill->SetFillAmount(property->Fill(slot.name));
            }
        }
    }
}

void DeveloperPanel::OnOpened() {
    Refresh();
    UiPanel::OnOpened();
}

void DeveloperPanel::LateUpdate() {
    Refresh();
}

}  // namespace korvel::Plovets::UI::Elements::Developer
