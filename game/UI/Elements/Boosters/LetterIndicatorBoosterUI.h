// The letter indicator's button: as the block placer's, and not pressable once
// every empty cell already shows its letter.
#pragma once

#include "engine/core/Event.h"
#include "game/UI/Elements/Boosters/BoosterContainerUI.h"

namespace korvel::Plovets::UI::Elements::Boosters {

class LetterIndicatorBoosterUI final : public BoosterContainerUI {
public:
    void Initialize(BuyCommand onTryToBuyBooster) override;
    void BoosterPanelOpened(const CoreGameplay::LevelParameters& levelParameters,
                            bool hasActiveFTUE) override;
    void UpdateButtonInteractableState() override;

    [[nodiscard]] bool AllGridLettersHighlighted() const { return allGridLettersHighlighted_; }

private:
    bool allGridLettersHighlighted_ = false;
    engine::Subscription highlighted_;
};

}  // namespace korvel::Plovets::UI::Elements::Boosters
