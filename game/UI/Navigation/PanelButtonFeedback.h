// A press on a main-menu panel's button: the button haptic, then the button-press event the
// UI listeners (analytics, sounds) hear under the panel's and the command's names.
#pragma once

#include <string>

#include "commons/sorbel/Core/Sorbel.h"

namespace korvel::Plovets::UI::Navigation {

void PanelButtonFeedback(korvel::Commons::Sorbel::Sorbel& root, const std::string& panelId,
                         const std::string& command);

}  // namespace korvel::Plovets::UI::Navigation
