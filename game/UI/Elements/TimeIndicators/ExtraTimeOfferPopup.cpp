// The extra-time popup's texts and buttons.
#include "game/UI/Elements/TimeIndicators/ExtraTimeOfferPopup.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace korvel::Plovets::UI::Elements::TimeIndicators {

namespace {

// Copies the view model into the popup's texts and buttons as the popup opens, and passes each
// button press on to the matching command when one is set. The property is read only during
// opening, so a price or flag changed while the popup is up does not show until it opens again.
int Byte(float channel) {
    // Clamping keeps each channel to two hex digits, which the colour tag relies on; 0.5 gives
    // 127.5, rounds to 128 and prints as 80.
    return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

std::string ExtraTimeOfferPopup::Description(engine::Color color, int seconds) {
    const std::string hex = fmt::format("{:02X}{:02X}{:02X}{:02X}", Byte(color.r), Byte(color.g),
                                        Byte(color.b), Byte(color.a));
    return fmt::format("Get <color=#{0}>+{1}</color> seconds to keep playing!", hex, seconds);
}

void ExtraTimeOfferPopup::OnOpened() {
    // The content is filled in before the base class's opening step runs.
    UpdatePanel();
    UiPanel::OnOpened();
}

void ExtraTimeOfferPopup::UpdatePanel() {
    if (!property)
        return;
    if (auto* text = descriptionText.Get())
        text->SetText(Description(extraTimeColor, property->ExtraTimeDuration));
    // The video and skip buttons never show together: CanWatchRV opens this way to pay and
    // HasRVSkip picks which button stands for it.
    if (auto* video = watchRVButton.Get())
        video->SetActive(property->CanWatchRV && !property->HasRVSkip);
    if (auto* skip = skipRVButton.Get())
        skip->SetActive(property->CanWatchRV && property->HasRVSkip);
    if (auto* purchase = purchaseButton.Get())
        purchase->SetActive(property->CanPurchase);
    if (auto* cost = costText.Get())
        cost->SetText(fmt::format("{0}", property->Price));
}

void ExtraTimeOfferPopup::WatchRVButton() {
    if (property && property->OnWatchRVCommand)
        property->OnWatchRVCommand();
}

void ExtraTimeOfferPopup::PurchaseButton() {
    if (property && property->OnPurchaseCommand)
        property->OnPurchaseCommand();
}

void ExtraTimeOfferPopup::CloseButton() {
    if (property && property->OnCloseCommand)
        property->OnCloseCommand();
}

}  // namespace korvel::Plovets::UI::Elements::TimeIndicators
