// The level screen's two in-level offers as the rewarded videos drive them.
#pragma once

namespace korvel::Commons::Monetization {

class IOfferScreenView {
public:
    virtual ~IOfferScreenView() = default;
    virtual void ShowGoldOfferActiveButton() = 0;
    virtual void UpdateGoldOfferRemainingTime(float seconds) = 0;
    virtual void ShowSkipLevelButton() = 0;
    virtual void SetGoldOfferGoldAmount(int coins) = 0;
};

}  // namespace korvel::Commons::Monetization
