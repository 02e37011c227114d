// A tab button's click and its two looks.
#include "game/UI/Navigation/NavigationButton.h"

namespace korvel::Plovets::UI::Navigation {

// Keeps one click subscription that reads the stored handler at each press, so a new handler needs
// no new subscription. Select and Deselect swap which of two objects is active and turn the layout
// element on or off, skipping a handle that resolves to nothing.
void NavigationButton::SetClickHandler(std::function<void(NavigationPanelType)> onButtonClick) {
    onButtonClick_ = std::move(onButtonClick);
    // While the button is unset the flag stays false, so a later call can still subscribe.
    if (!subscribed_ && button) {
        subscribed_ = true;
        click_ = button->onClick.SubscribeScoped([this] {
            if (onButtonClick_)
                onButtonClick_(panel);
        });
    }
}

void NavigationButton::Select() {
    selected_ = true;
    if (auto* layout = layoutElement.Get()) {
        layout->SetEnabled(true);
        layout->SetMinWidth(minWidth);
        layout->SetMinHeight(minHeight);
    }
    if (auto* passive = passiveSprite.Get())
        passive->SetActive(false);
    if (auto* active = activeSprite.Get())
        active->SetActive(true);
}

void NavigationButton::Deselect() {
    selected_ = false;
    if (auto* active = activeSprite.Get())
        active->SetActive(false);
    if (auto* passive = passiveSprite.Get())
        passive->SetActive(true);
    if (auto* layout = layoutElement.Get())
        layout->SetEnabled(false);
}

void NavigationButton::OnDestroy() { click_.Reset(); }

}  // namespace korvel::Plovets::UI::Navigation
