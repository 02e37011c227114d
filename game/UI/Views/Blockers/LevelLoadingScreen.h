// The cover shown while a level is built or torn down, so the player never sees a half-made
// board; it carries no data.
#pragma once

#include "commons/sorbel/Domain/EmptyProperty.h"
#include "commons/sorbel/Elements/UiPanel.h"

namespace korvel::Plovets::UI::Views::Blockers {

class LevelLoadingScreen final
    : public korvel::Commons::Sorbel::UiPanel<korvel::Commons::Sorbel::EmptyProperty> {};

}  // namespace korvel::Plovets::UI::Views::Blockers
