// The currency tracker as the level flow holds it: told of level results, it pays the level-end
// currencies.
#pragma once

namespace korvel::Plovets::Monetization {

class ICurrencyTrackerSystem {
public:
    virtual ~ICurrencyTrackerSystem() = default;
};

}  // namespace korvel::Plovets::Monetization
