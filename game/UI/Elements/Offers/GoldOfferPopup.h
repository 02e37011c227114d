// The gold offer: watch a video for a set amount of coins. Its description names the amount;
// its coin badge is where the granted coins start their flight to the top bar.
#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/UI/Elements/Offers/GoldOfferPanelProperty.h"
#include "game/UI/Elements/Offers/RVOfferPopup.h"

namespace korvel::Plovets::UI::Elements::Offers {

class GoldOfferPopup final : public RVOfferPopup<GoldOfferPanelProperty> {
public:
    // Authored.
    engine::Handle<engine::Text> descriptionText;
    engine::Handle<engine::Transform> coinSpawnPoint;
    int coinsPerIcon = 10;

    // "Watch a short ad to earn 50 gold."
    [[nodiscard]] static std::string Description(int goldAmount);

protected:
    void OnOpened() override;
};

}  // namespace korvel::Plovets::UI::Elements::Offers
