// The freeze button.
#include "game/UI/Elements/Boosters/FreezeTimeBoosterUI.h"

#include "game/CoreGameplay/GameplayEvents.h"

namespace korvel::Plovets::UI::Elements::Boosters {

// Adds the frozen clock to the base button's rules. A freeze event stores the new status and
// recomputes, and the override lets the base decide first, then blocks the press while frozen.
void FreezeTimeBoosterUI::Initialize(BuyCommand onTryToBuyBooster) {
    BoosterContainerUI::Initialize(std::move(onTryToBuyBooster));
    frozen_ = CoreGameplay::GameplayEvents::OnLevelFreezeTimeStatusChanged.SubscribeScoped(
        [this](bool frozen) {
            isLevelTimeFrozen_ = frozen;
            UpdateButtonInteractableState();
        });
}

void FreezeTimeBoosterUI::BoosterPanelOpened(const CoreGameplay::LevelParameters& levelParameters,
                                             bool hasActiveFTUE) {
    // Cleared before the base call, which recomputes through the override and would otherwise
    // still see the last level's freeze.
    isLevelTimeFrozen_ = false;
    BoosterContainerUI::BoosterPanelOpened(levelParameters, false);
    const bool timed = IsTimed(levelParameters);
    gameObject().SetActive(timed && MeetsMinimumLevelToOpen(levelParameters));
    if (timed && hasActiveFTUE && StandardLevelNumber() == levelNumberToActivate) {
        ProcessTutorialAction();
    }
}

void FreezeTimeBoosterUI::UpdateButtonInteractableState() {
    BoosterContainerUI::UpdateButtonInteractableState();
    // isInteractable_ keeps the base result; the freeze affects only what is displayed and
    // pressable.
    ToggleButtonInteractableState(isInteractable_ && !isLevelTimeFrozen_);
}

}  // namespace korvel::Plovets::UI::Elements::Boosters
