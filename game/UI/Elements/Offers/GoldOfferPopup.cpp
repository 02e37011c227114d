// The gold offer's description and the start of its coins' flight.
#include "game/UI/Elements/Offers/GoldOfferPopup.h"

#include <fmt/format.h>

namespace korvel::Plovets::UI::Elements::Offers {

std::string GoldOfferPopup::Description(int goldAmount) {
    return fmt::format("Watch a short ad to earn {0} gold.", goldAmount);
}

void GoldOfferPopup::OnOpened() {
    if (property) {
        if (auto* text = descriptionText.Get())
            text->SetText(Description(property->GoldAmount));
        // Read now: once the popup closes, its badge is no longer laid out.
        if (auto* point = coinSpawnPoint.Get())
            property->CoinSpawnPoint = point->position();
        property->CoinsPerIcon = coinsPerIcon;
    }
    RVOfferPopup::OnOpened();
}

}  // namespace korvel::Plovets::UI::Elements::Offers
