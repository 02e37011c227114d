// The game's veto over ads, handed to every rule at start.
#pragma once

#include "commons/monetization/AttributionAdPlacementType.h"

namespace korvel::Commons::Monetization {

class IGameSpecificAdRuleController {
public:
    virtual ~IGameSpecificAdRuleController() = default;
    [[nodiscard]] virtual bool CanShowAd(AttributionAdPlacementType placement) = 0;
};

}  // namespace korvel::Commons::Monetization
