// The forced-ad controller as the level flow tells it of levels, stages and placements.
#pragma once

namespace korvel::Plovets::Monetization {

class IForcedAdController {
public:
    virtual ~IForcedAdController() = default;
};

}  // namespace korvel::Plovets::Monetization
