// The house ad's clock, texts and answer.
#include "game/UI/Elements/Ads/HouseAdScreen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Time.h"

namespace korvel::Plovets::UI::Elements::Ads {

namespace {
// Replaces the first "{0}" only; a text without it comes back unchanged.
std::string WithSeconds(const std::string& text, int seconds) {
    std::string out = text;
    if (const auto at = out.find("{0}"); at != std::string::npos) {
        out.replace(at, 3, std::to_string(seconds));
    }
    return out;
}
}  // namespace

void HouseAdScreen::OnOpened() {
    elapsed_ = 0.0f;
    running_ = true;
    if (auto* kind = kindLabel.Get()) {
        const bool rewarded = property && property->Format == engine::AdFormat::Rewarded;
        kind->SetText(rewarded ? rewardedText : interstitialText);
    }
    Refresh();
    UiPanel::OnOpened();
}

void HouseAdScreen::OnClosed() {
    // Closed from outside before it answered: the ad did not run to its end.
    Finish(false);
    UiPanel::OnClosed();
}

void HouseAdScreen::OnDestroy() {
    // Does nothing when OnClosed has already answered, since running_ is then false.
    Finish(false);
}

void HouseAdScreen::Refresh() {
    const float total = property ? std::max(property->Seconds, 0.0f) : 0.0f;
    // Rounded up, so 4.2 of 5 seconds elapsed still reads 1, and 0 appears only once the time is
    // up.
    const int left = static_cast<int>(std::ceil(std::max(total - elapsed_, 0.0f)));
    if (auto* label = countdownLabel.Get()) {
        const bool rewarded = property && property->Format == engine::AdFormat::Rewarded;
        label->SetText(WithSeconds(rewarded ? rewardInText : endsInText, left));
    }
    if (auto* fill = progressFill.Get()) {
        // An ad with no duration shows a full bar, which also avoids dividing by zero.
        fill->SetFillAmount(total > 0.0f ? std::min(elapsed_ / total, 1.0f) : 1.0f);
    }
}

void HouseAdScreen::Update() {
    if (!running_) {
        return;
    }
    elapsed_ += engine::Time::unscaledDeltaTime();
    Refresh();
    // Without a property the ad ends on its first update. The small tolerance absorbs rounding in
    // the summed frame times.
    if (!property || elapsed_ + 1e-4f >= property->Seconds) {
        Finish(true);
    }
}

void HouseAdScreen::CloseCommand() {
    if (running_) {
        Finish(property != nullptr && elapsed_ + 1e-4f >= property->Seconds);
    }
}

void HouseAdScreen::Finish(bool watchedToEnd) {
    if (!running_) {
        return;
    }
    // Cleared before the callback, so an answer that closes the panel comes back into Finish
    // without answering twice.
    running_ = false;
    // A copy is called, so the function stays alive even if the callback replaces the property or
    // its OnFinished.
    auto onFinished = property ? property->OnFinished : nullptr;
    if (onFinished) {
        onFinished(watchedToEnd);
    }
}

}  // namespace korvel::Plovets::UI::Elements::Ads
