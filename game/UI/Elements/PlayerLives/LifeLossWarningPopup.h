// The warning that leaving the level costs a life: a quit button and, when
// the property asks for it, a button to go on playing. A click on the overlay
// goes on playing too.
#pragma once

#include "commons/sorbel/Elements/UiPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/UI/Elements/PlayerLives/LifeLossWarningPopupProperty.h"

namespace korvel::Plovets::UI::Elements::PlayerLives {

class LifeLossWarningPopup final
    : public korvel::Commons::Sorbel::UiPanel<LifeLossWarningPopupProperty> {
public:
    engine::Handle<engine::GameObject> continueButton;

    // The continue button.
    void CloseButton() {
        if (property && property->OnCloseCommand) {
            property->OnCloseCommand();
        }
    }
    void QuitLevelButton() {
        if (property && property->OnQuitLevelCommand) {
            property->OnQuitLevelCommand();
        }
    }
    void OnOverlayInteraction(korvel::Commons::Sorbel::InteractionType type,
                              int priority) override {
        if (type == korvel::Commons::Sorbel::InteractionType::Click && priority == 0) {
            CloseButton();
        }
    }

protected:
    void OnOpened() override {
        if (auto* button = continueButton.Get()) {
            button->SetActive(property && property->ShowContinueButton);
        }
        UiPanel::OnOpened();
    }
};

}  // namespace korvel::Plovets::UI::Elements::PlayerLives
