// The golden-hammer offer's texts and the start of its hammers' flight.
#include "game/UI/Elements/GoldenHammer/GoldenHammerOfferPopup.h"

namespace korvel::Plovets::UI::Elements {

std::string GoldenHammerOfferPopup::MissingText(const std::string& format, int amount) {
    // A plain replacement: a translated text with stray braces still shows.
    std::string text = format;
    const std::string mark = "{0}";
    if (const auto at = text.find(mark); at != std::string::npos)
        text.replace(at, mark.size(), std::to_string(amount));
    return text;
}

void GoldenHammerOfferPopup::OnOpened() {
    if (property) {
        if (auto* text = descriptionText.Get())
            text->SetText(DescriptionText);
        if (auto* text = missingText.Get())
            text->SetText(MissingText(missingFormat, property->amount));
        // Read now: once the popup closes, its badge is no longer laid out.
        if (auto* point = hammerSpawnPoint.Get())
            property->IconSpawnPoint = point->position();
        property->HammersPerIcon = hammersPerIcon;
        property->ShopOfferId = shopOfferId;
    }
    RVOfferPopup::OnOpened();
}

}  // namespace korvel::Plovets::UI::Elements
