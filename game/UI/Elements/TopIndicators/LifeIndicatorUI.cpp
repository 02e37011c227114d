// The top bar's lives counter.
#include "game/UI/Elements/TopIndicators/LifeIndicatorUI.h"

#include <string>

#include "game/UI/Elements/TimeText.h"

namespace korvel::Plovets::UI::Elements::TopIndicators {

namespace {
// Shows one of three roots for the lives state and keeps the count and both countdown texts up to
// date. Open and UpdateUIElements choose the root from a full set of values, while the smaller
// update methods write only their own texts. A missing handle is skipped, so a layout may leave
// parts out.
void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) {
        o->SetActive(shown);
    }
}
}  // namespace

void LifeIndicatorUI::Open(bool hasInfiniteLives, int currentLife, int maxLives,
                           int remainingTimeForNextLife, int infiniteLivesTime) {
    // The values go in before the object is activated, so it does not appear with old ones.
    UpdateUIElements(hasInfiniteLives, currentLife, maxLives, remainingTimeForNextLife,
                     infiniteLivesTime);
    Toggle(true);
}

void LifeIndicatorUI::UpdateUIElements(bool hasInfiniteLives, int currentLife, int maxLives,
                                       int remainingTimeForNextLife, int infiniteLivesTime) {
    // Infinite lives win over the count. Otherwise 3 of 5 shows the missing root, while 5 of 5, or
    // 6 of 5, shows the full one.
    if (hasInfiniteLives) {
        Show(missingLivesRoot, false);
        Show(maxLivesRoot, false);
        Show(infiniteLivesRoot, true);
        OnInfiniteLivesTimeUpdated(infiniteLivesTime);
    } else if (currentLife < maxLives) {
        Show(infiniteLivesRoot, false);
        Show(maxLivesRoot, false);
        Show(missingLivesRoot, true);
    } else {
        Show(missingLivesRoot, false);
        Show(infiniteLivesRoot, false);
        Show(maxLivesRoot, true);
    }
    // These run in each state, so the count and next-life time are current whichever root is
    // shown.
    UpdateLifeIndicator(currentLife);
    OnRemainingTimeUpdatedForNextLife(remainingTimeForNextLife);
}

// Does not choose a root, so a change to full or infinite lives needs UpdateUIElements.
void LifeIndicatorUI::OnRemainingTimeUpdatedForNextLife(int seconds) {
    if (auto* text = remainingTimeText.Get()) {
        text->SetText(TimeText(seconds));
    }
}

void LifeIndicatorUI::OnInfiniteLivesTimeUpdated(int seconds) {
    if (auto* text = infiniteLivesTimeText.Get()) {
        text->SetText(TimeText(seconds));
    }
}

void LifeIndicatorUI::UpdateLifeIndicator(int lives) {
    for (const auto& handle : currentLifeTexts) {
        if (auto* text = handle.Get()) {
            text->SetText(std::to_string(lives));
        }
    }
}

void LifeIndicatorUI::PlayPopAnimation() {
    // The resting scale is taken at the first pulse, once the template has placed the icon.
    if (!popReady_) {
        // A heart whose handle is empty at this first pulse is left out of later ones too, since
        // the targets are not set again.
        pop_.SetTargets(hearts, popDuration);
        popReady_ = true;
    }
    pop_.Play(timers_.get());
}

void LifeIndicatorUI::AddLivesButton() {
    // Calling an empty std::function would throw, so an unset handler makes the tap do nothing.
    if (onAddLives) {
        onAddLives();
    }
}

}  // namespace korvel::Plovets::UI::Elements::TopIndicators
