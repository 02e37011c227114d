// The time bar's set-up, ticks and end-of-time animations.
#include "game/UI/Elements/TimeIndicators/RemainingTimeIndicatorUI.h"

#include <fmt/format.h>

namespace korvel::Plovets::UI::Elements::TimeIndicators {

namespace {

// Turns the level clock's ticks into the bar's fill, text, colour and tweens. Initialize stores
// the handles and hides the bar; Setup must then run before ticks, because it records the total,
// places the markers and shows the root. Each tick compares its whole second with the previous
// one, so several ticks within one second start an animation once.
void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get())
        o->SetActive(shown);
}

void Show(const engine::Handle<engine::RectTransform>& part, bool shown) {
    if (auto* p = part.Get())
        p->gameObject().SetActive(shown);
}

void Restart(const engine::Handle<engine::AuthoredTween>& animation) {
    if (auto* a = animation.Get())
        a->Restart();
}

}  // namespace

void RemainingTimeIndicatorUI::Initialize(Settings settings) {
    settings_ = std::move(settings);
    Show(settings_.root, false);
}

void RemainingTimeIndicatorUI::PlaceMarker(engine::RectTransform* marker, int from,
                                           int to) const {
    if (marker == nullptr)
        return;
    // Where the slider's handle would stand at that value: the bar fills from the left.
    const float x = static_cast<float>(from + to) * 0.5f / 100.0f;
    // Both anchors share one point, so the marker keeps its place when the bar's width changes. A
    // zone from 100 to 60 gives x = 0.8.
    marker->SetAnchors({x, 0.5f}, {x, 0.5f});
    marker->SetAnchoredPosition(engine::Vector2::zero());
}

void RemainingTimeIndicatorUI::Setup(int totalTime, int firstThreshold, int secondThreshold) {
    totalTime_ = totalTime;
    remainingSeconds_ = totalTime;
    // Starting equal to the total keeps the tick at the end of Setup from animating.
    previousSeconds_ = totalTime;
    if (auto* bar = settings_.timeBarImage.Get())
        bar->SetColor(settings_.defaultTimeBarColor);
    Show(settings_.pauseIndicator, false);

    PlaceMarker(settings_.thirdCoinImage.Get(), 100, firstThreshold);
    PlaceMarker(settings_.secondCoinImage.Get(), firstThreshold, secondThreshold);
    PlaceMarker(settings_.firstCoinImage.Get(), secondThreshold, 0);
    // Passing one value twice makes a zone of no width, so the divider lands on the threshold
    // itself.
    PlaceMarker(settings_.firstDividerImage.Get(), firstThreshold, firstThreshold);
    PlaceMarker(settings_.secondDividerImage.Get(), secondThreshold, secondThreshold);
    if (auto* slider = settings_.timeSlider.Get())
        slider->SetValueWithoutNotify(1.0f);

    // Two zero thresholds mean there are no zones to mark. The third coin is not switched here and
    // then stands at 0.5.
    const bool zones = firstThreshold != 0 || secondThreshold != 0;
    Show(settings_.firstCoinImage, zones);
    Show(settings_.secondCoinImage, zones);
    Show(settings_.firstDividerImage, zones);
    Show(settings_.secondDividerImage, zones);

    // Going through the tick path fills in the text and slider before the root becomes visible.
    OnTimerTick(static_cast<float>(totalTime), totalTime, totalTime);
    Show(settings_.root, true);
}

void RemainingTimeIndicatorUI::Hide() {
    Show(settings_.root, false);
}

void RemainingTimeIndicatorUI::OnTimerTick(float remainingTime, int remainingTimeSeconds,
                                           int totalTime) {
    // A total of 0 would divide by zero, so the slider then keeps its value.
    if (auto* slider = settings_.timeSlider.Get(); slider != nullptr && totalTime > 0)
        slider->SetValueWithoutNotify(remainingTime / static_cast<float>(totalTime));
    remainingSeconds_ = remainingTimeSeconds;
    // This must come before previousSeconds_ is updated, or each tick would look like a repeat and
    // nothing would animate.
    Animate();
    previousSeconds_ = remainingSeconds_;
    if (auto* text = settings_.timeText.Get()) {
        text->SetText(fmt::format("{0:02d}:{1:02d}", remainingTimeSeconds / 60,
                                  remainingTimeSeconds % 60));
    }
}

void RemainingTimeIndicatorUI::Animate() {
    const int seconds = remainingSeconds_;
    // The starting second is skipped too, so a 20-second level keeps the default colour until 19.
    if (seconds == totalTime_ || seconds == previousSeconds_)
        return;
    auto* bar = settings_.timeBarImage.Get();
    if (seconds > 30) {
        // Resetting the colour at each new second restores it if the count climbs back above 30.
        if (bar != nullptr)
            bar->SetColor(settings_.defaultTimeBarColor);
        if (seconds % 30 == 0)
            Restart(settings_.pulseAnimation);
        return;
    }
    if (bar != nullptr)
        bar->SetColor(settings_.thirtySecondsTimeBarColor);
    Restart(settings_.pulseAnimation);
    // Blinks at 30, at 20 and on each new second from 10 down, on top of the pulse.
    if (seconds <= 10 || seconds == 30 || seconds == 20)
        Restart(settings_.blinkAnimation);
}

}  // namespace korvel::Plovets::UI::Elements::TimeIndicators
