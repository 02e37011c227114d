// The ads' UI endpoint: before an interstitial or a video the monetization system asks it to
// show the countdown overlay ("AdOverlayScreen"), and to take it away when the ad has ended.
// It attaches itself to the monetization system when it is built, taking the countdown's
// length from it.
#pragma once

#include <functional>
#include <memory>

#include "commons/monetization/MonetizationInterfaces.h"
#include "commons/monetization/MonetizationSystem.h"
#include "commons/sorbel/Core/Sorbel.h"
#include "game/UI/Elements/Ads/AdOverlayScreenProperty.h"

namespace korvel::Plovets::UI::Views {

class AdOverlayView final : public korvel::Commons::Monetization::IUiEndpoint {
public:
    // monetization may be null (no ads in this run): the countdown is then 0 steps.
    AdOverlayView(korvel::Commons::Sorbel::Sorbel& root,
                  korvel::Commons::Monetization::MonetizationSystem* monetization);
    AdOverlayView(const AdOverlayView&) = delete;
    AdOverlayView& operator=(const AdOverlayView&) = delete;

    // Opens the screen, then hands it the request. A request no screen hears (the screen
    // failed to open) is answered at once as shown, as with the whole UI hidden: the ad
    // goes on without its countdown rather than leaving its caller waiting.
    void ShowOverlay(std::function<void(bool shown)> onDone, bool willDoTheCountdown) override;
    void HideOverlay() override;

    [[nodiscard]] const std::shared_ptr<Elements::Ads::AdOverlayScreenProperty>& Property() const {
        return property_;
    }

private:
    void Open();
    void Close();

    korvel::Commons::Sorbel::Sorbel& root_;
    std::shared_ptr<Elements::Ads::AdOverlayScreenProperty> property_;
};

}  // namespace korvel::Plovets::UI::Views
