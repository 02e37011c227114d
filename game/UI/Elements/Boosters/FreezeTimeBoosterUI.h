// The freeze button: shown on timed levels only, from its unlock level, and not
// pressable while the clock is frozen.
#pragma once

#include "engine/core/Event.h"
#include "game/UI/Elements/Boosters/BoosterContainerUI.h"

namespace korvel::Plovets::UI::Elements::Boosters {

class FreezeTimeBoosterUI final : public BoosterContainerUI {
public:
    void Initialize(BuyCommand onTryToBuyBooster) override;
    void BoosterPanelOpened(const CoreGameplay::LevelParameters& levelParameters,
                            bool hasActiveFTUE) override;
    void UpdateButtonInteractableState() override;

    [[nodiscard]] bool IsLevelTimeFrozen() const { return isLevelTimeFrozen_; }

private:
    bool isLevelTimeFrozen_ = false;
    engine::Subscription frozen_;
};

}  // namespace korvel::Plovets::UI::Elements::Boosters
