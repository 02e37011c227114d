// What the reward feedback asks of the top bar: hold back an amount already in the wallet
// while its icons fly, count a landed icon's share in, hold the lives counter back and let it
// rise per heart, and the two layouts an in-level purchase switches between.
#pragma once

#include <string>

namespace korvel::Plovets::UI::Feedback {

class ITopIndicatorsView {
public:
    virtual ~ITopIndicatorsView() = default;
    // The counter of currencyId shows `amount` less than the wallet until it is counted in.
    virtual void SetMissingCurrencyForAnimation(const std::string& currencyId, int amount) = 0;
    // One icon landed: `amount` of the held-back currencyId is counted in.
    virtual void CurrencyMovedToTopIndicator(const std::string& currencyId, float amount) = 0;
    // The lives counter shows `lives` while hearts fly.
    virtual void UpdateLivesIndicatorForAnimation(int lives) = 0;
    // A heart landed; the counter shows `lives`.
    virtual void OnLifeMovedToTopIndicator(int lives) = 0;
    // An infinite-lives icon landed.
    virtual void OnInfiniteLiveMovedToTopIndicator() {}
    // Back to the bar a level stage shows.
    virtual void RevertToStageStartedState() = 0;
    // Only the coin counter, as the extra-time offer shows it.
    virtual void OpenTopCoinIndicatorOnly() = 0;
};

}  // namespace korvel::Plovets::UI::Feedback
