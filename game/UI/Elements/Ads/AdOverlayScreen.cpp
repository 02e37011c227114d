// The ad countdown's steps and answers.
#include "game/UI/Elements/Ads/AdOverlayScreen.h"

#include <string>

#include "engine/core/Time.h"

namespace korvel::Plovets::UI::Elements::Ads {

void AdOverlayScreen::OnOpened() {
    SetOverlayVisible(false);
    if (property) {
        show_ = property->OnShowOverlay.SubscribeScoped(
            [this](AdOverlayScreenProperty::Done onDone, bool countdown) {
                Show(std::move(onDone), countdown);
            });
        hide_ = property->OnHideOverlay.SubscribeScoped([this] { Hide(); });
    }
    UiPanel::OnOpened();
}

void AdOverlayScreen::OnClosed() {
    // Both subscriptions go before Stop answers, so a new request raised from inside that answer
    // cannot start a countdown on a closing screen.
    show_.Reset();
    hide_.Reset();
    // A countdown the screen no longer runs would otherwise never answer.
    Stop(false);
    SetOverlayVisible(false);
    UiPanel::OnClosed();
}

void AdOverlayScreen::OnDestroy() {
    Stop(false);
}

void AdOverlayScreen::SetOverlayVisible(bool visible) {
    if (auto* overlay = overlayObject.Get()) {
        overlay->SetActive(visible);
    }
}

void AdOverlayScreen::Stop(bool shown) {
    // The callback is moved to a local and the member emptied before the call, so the answer is
    // given once and may itself start a new countdown.
    auto onDone = std::move(onDone_);
    onDone_ = nullptr;
    if (onDone) {
        onDone(shown);
    }
}

void AdOverlayScreen::Show(AdOverlayScreenProperty::Done onDone, bool willDoTheCountdown) {
    // The replaced request hears that its countdown was cancelled.
    Stop(false);
    const bool uiShown = windowManager == nullptr || windowManager->Enabled();
    if (!uiShown || !willDoTheCountdown) {
        SetOverlayVisible(false);
        if (onDone) {
            onDone(true);
        }
        return;
    }
    SetOverlayVisible(true);
    // A filled onDone_ is what marks a countdown as running, so a request without a callback gets
    // one that does nothing.
    onDone_ = onDone ? std::move(onDone) : [](bool) {};
    currentSeconds_ = property ? property->AdDisplaysInSeconds : 0;
    waited_ = 0.0f;
    // Shows the first number at once: with 3 steps of 1 second, "3" appears now, "2" after 1
    // second, "1" after 2, and the answer comes after 3. With 0 steps it answers true here.
    Step();
}

void AdOverlayScreen::Hide() {
    Stop(false);
    SetOverlayVisible(false);
}

void AdOverlayScreen::Step() {
    if (currentSeconds_ <= 0) {
        if (auto* counter = counterDisplay.Get()) {
            counter->SetText("");
        }
        SetOverlayVisible(false);
        Stop(true);
        return;
    }
    if (auto* counter = counterDisplay.Get()) {
        counter->SetText(std::to_string(currentSeconds_));
    }
}

void AdOverlayScreen::Update() {
    if (!onDone_) {
        return;
    }
    waited_ += engine::Time::unscaledDeltaTime();
    const float step = property ? property->AdDisplaySecondsMultiplier : 1.0f;
    if (waited_ + 1e-4f < step) {
        return;
    }
    // The excess carries over to the next step. At most one step is taken per frame, so a long
    // frame is caught up over the following ones.
    waited_ -= step;
    --currentSeconds_;
    Step();
}

}  // namespace korvel::Plovets::UI::Elements::Ads
