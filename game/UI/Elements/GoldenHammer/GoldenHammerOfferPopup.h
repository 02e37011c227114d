// The golden-hammer offer: a failed edit commit's way to buy the hammers it lacks. It shows
// how many are missing, a buy button, the no-thanks button after its delay and, when the
// purchase does not go through, a note with its own close button in the buttons' place. Its
// hammer badge is where the bought hammers start their flight.
#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/UI/Elements/GoldenHammer/GoldenHammerOfferProperty.h"
#include "game/UI/Elements/Offers/RVOfferPopup.h"

namespace korvel::Plovets::UI::Elements {

class GoldenHammerOfferPopup final : public Offers::RVOfferPopup<GoldenHammerOfferProperty> {
public:
    static constexpr const char* DescriptionText =
        "You don't have enough Golden Hammers.\nWould you like to buy some?";

    // Authored.
    engine::Handle<engine::Text> descriptionText;
    engine::Handle<engine::Text> missingText;
    // "{0}" stands for the missing amount.
    std::string missingFormat = "Missing: {0}";
    engine::Handle<engine::Transform> hammerSpawnPoint;
    int hammersPerIcon = 1;
    std::string shopOfferId;

    // The buy button (the watch button's place).
    void BuyButton() {
        if (property && property->OnSendMeToStoreToBuyHammersCommand)
            property->OnSendMeToStoreToBuyHammersCommand();
    }
    // The purchase's answer: bought resets the popup, not bought shows the note.
    void OnHammerBought(bool success) { OnRewardedVideoWatched(success); }

    [[nodiscard]] static std::string MissingText(const std::string& format, int amount);

protected:
    void OnOpened() override;
};

}  // namespace korvel::Plovets::UI::Elements
