// The race button's texts and fill.
#include "commons/fakeracesystem/Ui/FakeRaceButtonBase.h"

#include <fmt/format.h>

namespace korvel::Commons::FakeRaceSystem::Ui {

// Turns the race's time and state into the button's text, fill and visibility. State updates set
// the fixed texts for a race not yet joined or finished, while the running race's text and fill
// come from the time updates alone. Both handles are checked on each use, so a button may lack
// either element.
void FakeRaceButtonBase::OnRaceRemainingTimeUpdated(std::int32_t remaining, std::int32_t duration) {
    UpdateRaceButton(remaining, duration);
}

void FakeRaceButtonBase::UpdateRaceButton(std::int32_t remaining, std::int32_t duration) {
    // A race without a duration has nothing to fill.
    if (auto* fill = percentFillImage.Get())
        fill->SetFillAmount(duration > 0 ? static_cast<float>(remaining) / static_cast<float>(duration)
                                         : 0.0f);
    // 125 seconds read "2m 05s"; with a duration of 500 the fill is 0.25.
    if (auto* text = timeText.Get())
        text->SetText(fmt::format("{0}m {1:02}s", remaining / 60, remaining % 60));
}

void FakeRaceButtonBase::OnRaceStateUpdated(RaceState state) {
    const bool shown = state == RaceState::NotStarted || state == RaceState::OnGoing ||
                       state == RaceState::Finished;
    gameObject().SetActive(shown);
    auto* text = timeText.Get();
    auto* fill = percentFillImage.Get();
    // OnGoing has no branch: the previous text and fill stay until the next time update replaces
    // them.
    if (state == RaceState::Finished) {
        if (text != nullptr)
            text->SetText(FinishedText);
        if (fill != nullptr)
            fill->SetFillAmount(1.0f);
    } else if (state == RaceState::NotStarted) {
        if (text != nullptr)
            text->SetText(JoinText);
        if (fill != nullptr)
            fill->SetFillAmount(0.0f);
    }
}

void FakeRaceButtonBase::OnButtonCommand() {
    if (onButton_)
        onButton_();
}

}  // namespace korvel::Commons::FakeRaceSystem::Ui
