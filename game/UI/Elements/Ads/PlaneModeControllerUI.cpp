// The blocker's popup, its buttons and the try-again shake.
#include "game/UI/Elements/Ads/PlaneModeControllerUI.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Time.h"

namespace korvel::Plovets::UI::Elements::Ads {

void PlaneModeControllerUI::Init() {
    if (auto* blocker = popUpBlocker.Get()) {
        blocker->SetActive(false);
    }
    if (property && property->Guard) {
        // Kept as a weak reference of its own, so OnDestroy can reach the guard without the
        // property and without prolonging the guard's life.
        guard_ = property->Guard;
        property->Guard->SetUI(this);
    }
}

void PlaneModeControllerUI::OnDestroy() {
    if (auto guard = guard_.lock()) {
        // Takes back the raw pointer given in Init before this object goes away; a guard that is
        // already gone needs nothing.
        guard->SetUI(nullptr);
    }
}

void PlaneModeControllerUI::ShowBlocker() {
    // The button needs both the setting and a way to buy, so it stays hidden until parameters have
    // been set.
    const bool offered =
        parameters_ && parameters_->ShowNoAdsButton && property && property->PurchaseNoAds;
    if (auto* noAds = popupNoAdsButton.Get()) {
        noAds->SetActive(offered);
    }
    if (auto* rect = card.Get()) {
        if (fullCardHeight_ < 0.0f) {
            // Measured on the first showing only, with a negative value meaning not yet measured.
            // Reading it every time would shrink the card again and again: 800 with a row of 120
            // would give 680, then 560.
            fullCardHeight_ = rect->sizeDelta().y;
        }
        rect->SetSizeDelta(engine::Vector2(rect->sizeDelta().x,
                                           fullCardHeight_ - (offered ? 0.0f : noAdsRowHeight)));
    }
    if (auto* blocker = popUpBlocker.Get()) {
        blocker->SetActive(true);
    }
}

void PlaneModeControllerUI::HideBlocker() {
    if (auto* blocker = popUpBlocker.Get()) {
        blocker->SetActive(false);
    }
    // An interrupted shake must put the button back, or the next popup would open with it off its
    // place.
    StopShake();
}

void PlaneModeControllerUI::ShowPopup() {
    isShowingPopup_ = true;
    ShowBlocker();
}

void PlaneModeControllerUI::ShowInGamePopup() {
    isInGamePopupOpen_ = true;
    ShowBlocker();
}

void PlaneModeControllerUI::HidePopup() {
    isShowingPopup_ = false;
    HideBlocker();
}

void PlaneModeControllerUI::HideInGamePopup() {
    isInGamePopupOpen_ = false;
    HideBlocker();
}

void PlaneModeControllerUI::ManualRetryCommand() {
    if (property && property->ButtonFeedback) {
        property->ButtonFeedback();
    }
    if (auto guard = guard_.lock()) {
        guard->ForceRetry();
    }
}

void PlaneModeControllerUI::TryToPurchaseNoAds() {
    if (property && property->ButtonFeedback) {
        property->ButtonFeedback();
    }
    if (!property || !property->PurchaseNoAds) {
        return;
    }
    // The purchase may answer after this panel is destroyed, so the callback holds a handle it can
    // test instead of a bare pointer.
    engine::Handle<PlaneModeControllerUI> self(this);
    property->PurchaseNoAds(noAdsOffer, [self](bool success, const std::string&) {
        auto* blocker = self.Get();
        if (success && blocker != nullptr) {
            // Either popup may have led to the purchase, so both flags are cleared.
            blocker->HidePopup();
            blocker->HideInGamePopup();
        }
    });
}

void PlaneModeControllerUI::ActOnForcedRetryFailed() {
    // Each shake starts from where the button stands now.
    StopShake();
    auto* button = popupTryAgainButton.Get();
    if (button == nullptr) {
        return;
    }
    // Read after StopShake has restored the button; taken in the middle of a shake, the position
    // would drift with each failed retry.
    tryAgainAnchoredPos_ = button->anchoredPosition();
    shaking_ = true;
    shakeElapsed_ = 0.0f;
    shakeFirstFrame_ = true;
}

void PlaneModeControllerUI::StopShake() {
    if (!shaking_) {
        return;
    }
    shaking_ = false;
    if (auto* button = popupTryAgainButton.Get()) {
        button->SetAnchoredPosition(tryAgainAnchoredPos_);
    }
}

void PlaneModeControllerUI::Update() {
    if (!shaking_) {
        return;
    }
    auto* button = popupTryAgainButton.Get();
    if (button == nullptr) {
        shaking_ = false;
        return;
    }
    // The first frame adds no time, so the shake starts at its full offset however long that frame
    // was.
    if (!shakeFirstFrame_) {
        shakeElapsed_ += engine::Time::unscaledDeltaTime();
    }
    shakeFirstFrame_ = false;
    if (shakeElapsed_ >= ShakeSeconds) {
        shaking_ = false;
        return;
    }
    const float t = shakeElapsed_;
    // A cosine swing that fades linearly over the shake: the offset is 40 at the start, about -34
    // at 0.075 seconds and 28 at 0.15.
    const float offset = ShakeAmplitude *
                         std::cos(2.0f * std::numbers::pi_v<float> * t / ShakePeriod) *
                         (1.0f - std::min(t / ShakeSeconds, 1.0f));
    button->SetAnchoredPosition(
        engine::Vector2(tryAgainAnchoredPos_.x + offset, tryAgainAnchoredPos_.y));
}

}  // namespace korvel::Plovets::UI::Elements::Ads
