// The letter indicator's button.
#include "game/UI/Elements/Boosters/LetterIndicatorBoosterUI.h"

#include "game/CoreGameplay/GameplayEvents.h"

namespace korvel::Plovets::UI::Elements::Boosters {

// Adds one more condition to the base button: an event reports whether all grid letters are
// highlighted, and the override then blocks the press. The subscription is kept in a member
// because its handler uses this object.
void LetterIndicatorBoosterUI::Initialize(BuyCommand onTryToBuyBooster) {
    BoosterContainerUI::Initialize(std::move(onTryToBuyBooster));
    highlighted_ = CoreGameplay::GameplayEvents::OnAllGridLettersHighlighted.SubscribeScoped(
        [this](bool all) {
            allGridLettersHighlighted_ = all;
            UpdateButtonInteractableState();
        });
}

void LetterIndicatorBoosterUI::BoosterPanelOpened(
    const CoreGameplay::LevelParameters& levelParameters, bool hasActiveFTUE) {
    BoosterContainerUI::BoosterPanelOpened(levelParameters, false);
    if (StandardLevelNumber() == levelNumberToActivate && hasActiveFTUE) {
        ProcessTutorialAction();
    }
}

void LetterIndicatorBoosterUI::UpdateButtonInteractableState() {
    BoosterContainerUI::UpdateButtonInteractableState();
    // This can only take the press away; when the flag is false, the base result stands.
    if (allGridLettersHighlighted_) {
        ToggleButtonInteractableState(false);
    }
}

}  // namespace korvel::Plovets::UI::Elements::Boosters
