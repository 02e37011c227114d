// The loading bar's steps.
#include "game/UI/Launch/LaunchScreenTransition.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace korvel::Plovets::UI::Launch {

using korvel::Commons::Sorbel::UiTransitionEndState;

// Runs the loading bar frame by frame: Execute arms it, Update feeds the frame time to Step, and
// Step either moves the fill through the fixed amounts or ends the transition. Until Execute has
// run, and again after the end, both Step and Finish do nothing.
void LaunchScreenTransition::Execute() {
    finished = false;
    started = true;
    expectedFinishState = UiTransitionEndState::Completed;
    SetFill(0.0f);
}

void LaunchScreenTransition::Update() {
    Step(engine::Time::deltaTime());
}

void LaunchScreenTransition::Step(float deltaTime) {
    if (!started || finished) {
        return;
    }
    // Tested before this frame's time is added: with a minimum of 0.25 and frames of 0.1, the bar
    // ends on the fourth frame.
    isMinLoadDelayOver = totalTimeElapsed >= minimumDisplaySeconds;
    if (supportInitialized && isMinLoadDelayOver) {
        SetFill(1.0f);
        finished = true;
        End(expectedFinishState);
        return;
    }
    totalTimeElapsed += deltaTime;
    timeElapsedSinceLastBook += deltaTime;
    if (timeElapsedSinceLastBook >= delayToLoadFillBar) {
        currentIndex = std::clamp(currentIndex + 1, 0, static_cast<int>(filledAmounts.size()) - 1);
        // The surplus is dropped, so one long frame moves the bar a single step.
        timeElapsedSinceLastBook = 0.0f;
    }
    SetFill(filledAmounts[static_cast<std::size_t>(currentIndex)]);
}

void LaunchScreenTransition::Finish(UiTransitionEndState state) {
    if (!started || finished) {
        return;
    }
    SetFill(1.0f);
    // Set before End, so a call back into this bar finds it finished and cannot end it twice.
    finished = true;
    End(state);
}

float LaunchScreenTransition::Fill() const {
    const engine::Image* bar = progressBar.Get();
    return bar != nullptr ? bar->fillAmount() : 0.0f;
}

void LaunchScreenTransition::SetFill(float amount) {
    if (engine::Image* bar = progressBar.Get()) {
        bar->SetFillAmount(amount);
    }
}

}  // namespace korvel::Plovets::UI::Launch
