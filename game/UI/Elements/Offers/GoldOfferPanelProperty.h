// The gold offer's view model: the coins a watched video grants, where on the screen its coins
// start their flight (written by the popup when it opens), and the offer's commands.
#pragma once

#include <functional>
#include <string>

#include "engine/math/Vector3.h"
#include "game/UI/Elements/Offers/RVOfferPanelProperty.h"

namespace korvel::Plovets::UI::Elements::Offers {

class GoldOfferPanelProperty final : public RVOfferPanelProperty {
public:
    int GoldAmount = 0;
    // Written by the popup when it opens: the world point of its coin badge, and how many
    // coins one flying coin stands for.
    engine::Vector3 CoinSpawnPoint = engine::Vector3::zero();
    int CoinsPerIcon = 10;
    std::function<void(const std::string& currency, int amount)> OnUpdateCurrencyUICommand;
};

}  // namespace korvel::Plovets::UI::Elements::Offers
