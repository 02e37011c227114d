// The forced-ad controller as the level flow tells it of levels, stages and placements.
#pragma once

namespace korvel::Plovets::Monetization {

class IForcedAdController {
public:
    virtual ~IForcedAdController() = default;
    // After every piece placement on the grid, replayed ones included.
    virtual void BlockPlaced(bool isBooster) = 0;
};

}  // namespace korvel::Plovets::Monetization
