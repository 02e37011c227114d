// The launch screen's loading bar as a transition: started by Execute, it
// fills in 17 fixed steps, one each time StepSeconds have gathered, and ends
// on the first frame after the outside services are ready (and, when a
// minimum display time is set, once that much time has passed too), at
// which point the bar shows full.
#pragma once

#include <array>

#include "commons/sorbel/Transition/UiElementTransition.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"

namespace korvel::Plovets::UI::Launch {

class LaunchScreenTransition final : public korvel::Commons::Sorbel::UiElementTransition {
public:
    static constexpr std::array<float, 17> filledAmounts{
        0.061f, 0.119f,  0.178f, 0.237f, 0.2952f, 0.354f, 0.413f, 0.471f, 0.53f,
        0.589f, 0.6477f, 0.706f, 0.765f, 0.8235f, 0.882f, 0.941f, 1.0f};

    // Authored: seconds per bar step, the bar image, and the least time the
    // bar runs (0: none).
    float delayToLoadFillBar = 0.1f;
    float minimumDisplaySeconds = 0.0f;
    engine::Handle<engine::Image> progressBar;

    void Execute() override;
    // The bar ends now, full; nothing in the game calls these.
    void Expedite() override { Finish(korvel::Commons::Sorbel::UiTransitionEndState::Expedited); }
    void Complete() override { Finish(korvel::Commons::Sorbel::UiTransitionEndState::Completed); }
    void Cancel() override { Finish(korvel::Commons::Sorbel::UiTransitionEndState::Canceled); }
    void SupportInitializationCompleted() { supportInitialized = true; }
    // One frame of the bar with the frame's (scaled) seconds.
    void Step(float deltaTime);

    bool IsStarted() const { return started; }
    bool IsFinished() const { return finished; }
    int CurrentIndex() const { return currentIndex; }
    float Fill() const;

protected:
    void Update() override;

private:
    void SetFill(float amount);
    void Finish(korvel::Commons::Sorbel::UiTransitionEndState state);

    bool finished = false;
    bool started = false;
    bool supportInitialized = false;
    bool isMinLoadDelayOver = false;
    float totalTimeElapsed = 0.0f;
    float timeElapsedSinceLastBook = 0.0f;
    int currentIndex = 0;
    korvel::Commons::Sorbel::UiTransitionEndState expectedFinishState =
        korvel::Commons::Sorbel::UiTransitionEndState::Completed;
};

}  // namespace korvel::Plovets::UI::Launch
