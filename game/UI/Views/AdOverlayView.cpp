// Opening, closing and requests of the ad countdown overlay.
#include "game/UI/Views/AdOverlayView.h"

#include "commons/utilities/Debug/DebugWrapper.h"
#include "game/UI/UIElementNames.h"

namespace korvel::Plovets::UI::Views {

using korvel::Commons::Utility::Debug::DebugWrapper;

// Connects the monetization system's requests to the countdown screen through one shared property.
// The constructor attaches this object as the UI endpoint and stores the countdown values in the
// property; with no monetization they stay at 0 seconds and a multiplier of 1. Showing opens the
// screen first and then raises the request on the property, because only an opened screen can hear
// it. Hiding runs the other way round.
AdOverlayView::AdOverlayView(korvel::Commons::Sorbel::Sorbel& root,
                             korvel::Commons::Monetization::MonetizationSystem* monetization)
    : root_(root), property_(std::make_shared<Elements::Ads::AdOverlayScreenProperty>()) {
    int seconds = 0;
    float multiplier = 1.0f;
    if (monetization != nullptr) {
        monetization->AttachUI(this, seconds, multiplier);
    }
    property_->AdDisplaysInSeconds = seconds;
    property_->AdDisplaySecondsMultiplier = multiplier;
}

void AdOverlayView::Open() {
    if (root_.IsActive(UIElementNames::AdOverlayScreen)) {
        return;
    }
    // Without its enter transition: the screen must listen before the request arrives.
    auto result = root_.OpenWith(UIElementNames::AdOverlayScreen, property_, "", true, {});
    if (!result.IsSuccess()) {
        DebugWrapper::LogError("Ad Overlay did not open successfully. Error: " +
                               result.error().message());
    }
}

void AdOverlayView::Close() {
    if (!root_.IsActive(UIElementNames::AdOverlayScreen)) {
        return;
    }
    auto result = root_.Close(UIElementNames::AdOverlayScreen);
    if (!result.IsSuccess()) {
        DebugWrapper::LogError("Ad Overlay did not close successfully. Error: " +
                               result.error().message());
    }
}

void AdOverlayView::ShowOverlay(std::function<void(bool shown)> onDone, bool willDoTheCountdown) {
    Open();
    // The callback is shared because both the lambda and the fallback below need it after onDone
    // has been moved from.
    auto answer = std::make_shared<std::function<void(bool)>>(std::move(onDone));
    const bool heard = property_->TriggerShowOverlay(
        [answer](bool shown) {
            if (*answer) {
                (*answer)(shown);
            }
        },
        willDoTheCountdown);
    if (!heard && *answer) {
        (*answer)(true);
    }
}

void AdOverlayView::HideOverlay() {
    // Raised before closing, while the screen can still be listening.
    property_->TriggerHideOverlay();
    Close();
}

}  // namespace korvel::Plovets::UI::Views
