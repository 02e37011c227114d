// The haptic and the button-press event of a main-menu panel's button.
#include "game/UI/Navigation/PanelButtonFeedback.h"

#include "game/Infrastructure/InfrastructureFeature.h"
#include "game/Init/GameSystems.h"
#include "game/UI/UIButtonData.h"
#include "game/UI/UIElementNames.h"

namespace korvel::Plovets::UI::Navigation {

// Fires the haptic only when the infrastructure feature and its haptic system both exist, then
// sends the generic press event through the root either way, so a press is still reported under
// its panel id and command when haptics are missing.
void PanelButtonFeedback(korvel::Commons::Sorbel::Sorbel& root, const std::string& panelId,
                         const std::string& command) {
    if (auto* infra = Init::GameSystems::Infra(); infra != nullptr && infra->HapticSystem)
        infra->HapticSystem->Trigger(
            static_cast<Infrastructure::HapticFeedbackType>(UIButtonData::ButtonFeedback));
    root.TriggerSubElementEvent(panelId, command,
                                UIElementNames::SubElementEvents::GenericButtonPress);
}

}  // namespace korvel::Plovets::UI::Navigation
