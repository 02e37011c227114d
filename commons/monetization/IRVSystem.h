// Rewarded videos as the other areas ask for them.
#pragma once

namespace korvel::Commons::Monetization {

class IRVSystem {
public:
    virtual ~IRVSystem() = default;
};

}  // namespace korvel::Commons::Monetization
