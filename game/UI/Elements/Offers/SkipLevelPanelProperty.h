// The skip-level offer's view model: a watched video counts the level as won.
#pragma once

#include "game/UI/Elements/Offers/RVOfferPanelProperty.h"

namespace korvel::Plovets::UI::Elements::Offers {

class SkipLevelPanelProperty final : public RVOfferPanelProperty {};

}  // namespace korvel::Plovets::UI::Elements::Offers
