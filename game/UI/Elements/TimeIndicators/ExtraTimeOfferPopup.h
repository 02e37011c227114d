// The popup offered when a timed level's clock runs out: more seconds for a video (or a skip
// token), for coins, or no thanks (the level fails). A tap on the overlay does nothing.
#pragma once

#include <string>

#include "commons/sorbel/Elements/UiPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "game/UI/Elements/TimeIndicators/ExtraTimeOfferPopupProperty.h"

namespace korvel::Plovets::UI::Elements::TimeIndicators {

class ExtraTimeOfferPopup final : public korvel::Commons::Sorbel::UiPanel<ExtraTimeOfferPopupProperty> {
public:
    engine::Handle<engine::Text> descriptionText;
    engine::Handle<engine::Text> costText;
    engine::Handle<engine::GameObject> watchRVButton;
    engine::Handle<engine::GameObject> skipRVButton;
    engine::Handle<engine::GameObject> purchaseButton;
    engine::Color extraTimeColor = engine::Color::red();

    // The description for a number of seconds in a colour: "Get <color=#RRGGBBAA>+15</color>
    // seconds to keep playing!".
    static std::string Description(engine::Color color, int seconds);

    void WatchRVButton();
    void PurchaseButton();
    void CloseButton();

protected:
    void OnOpened() override;

private:
    void UpdatePanel();
};

}  // namespace korvel::Plovets::UI::Elements::TimeIndicators
