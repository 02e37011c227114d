// The in-app purchases as the other areas hold them.
#pragma once

namespace korvel::Commons::IapSystem {

class IIAPSystem {
public:
    virtual ~IIAPSystem() = default;
    // Whether forced ads are off for this player.
    virtual bool IsNoAdsEnabled() const = 0;
};

}  // namespace korvel::Commons::IapSystem
