// The skip-level offer: watch a video and the level counts as won.
#pragma once

#include "game/UI/Elements/Offers/RVOfferPopup.h"
#include "game/UI/Elements/Offers/SkipLevelPanelProperty.h"

namespace korvel::Plovets::UI::Elements::Offers {

class SkipLevelPopup final : public RVOfferPopup<SkipLevelPanelProperty> {};

}  // namespace korvel::Plovets::UI::Elements::Offers
