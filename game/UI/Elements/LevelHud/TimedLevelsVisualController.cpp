// The timed area's colours and the frost of a frozen clock.
#include "game/UI/Elements/LevelHud/TimedLevelsVisualController.h"

#include "engine/tween/Tweens.h"

namespace korvel::Plovets::UI::Elements {

namespace {

// Switches the timed area and the freeze visuals, and fades the frost out near the end of a
// freeze. A level start chooses the area's colour and clears any frost; a status change shows or
// hides the frost at once; the remaining-time updates drain the bar and start the fade. Each level
// start or status change stops running fades before touching the visuals, so an old fade cannot
// work against the new state.
void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get())
        o->SetActive(shown);
}

engine::Tween FadeOut(const engine::Handle<engine::CanvasGroup>& group, float duration,
                      engine::Ease ease, std::function<void()> onComplete = {}) {
    // Without a group an empty tween comes back and onComplete is not called.
    if (group.Get() == nullptr)
        return {};
    // Both callbacks look the group up on each use, since it may be destroyed while the fade runs.
    engine::Tween fade = engine::Tweens::To<float>(
        [group] {
            const auto* g = group.Get();
            return g != nullptr ? g->alpha() : 0.0f;
        },
        [group](float alpha) {
            if (auto* g = group.Get())
                g->SetAlpha(alpha);
        },
        0.0f, duration);
    fade.SetEase(ease);
    if (onComplete)
        fade.OnComplete(std::move(onComplete));
    return fade;
}

}  // namespace

TimedLevelsVisualController::~TimedLevelsVisualController() {
    // The overlay fade's completion callback captures this, so it must not outlive the controller.
    StopFade();
}

void TimedLevelsVisualController::Initialize(Settings settings) {
    settings_ = std::move(settings);
    remainingTimeIndicator_.Initialize(settings_.timeIndicatorSettings);
}

void TimedLevelsVisualController::LevelStarted(const CoreGameplay::LevelParameters& level) {
    // A level without a time datum, or with a limit of 0, counts as untimed.
    isTimedLevel_ = level.levelTimeDatum != nullptr && level.levelTimeDatum->timeLimit > 0;
    Show(settings_.timeAreaRoot, isTimedLevel_);
    if (isTimedLevel_) {
        if (auto* background = settings_.remainingTimeBackground.Get()) {
            switch (level.difficulty) {
                case Data::LevelDifficulty::Hard:
                    background->SetColor(settings_.hardDifficultyRemainingTimeColor);
                    break;
                case Data::LevelDifficulty::VeryHard:
                    background->SetColor(settings_.veryHardDifficultyRemainingTimeColor);
                    break;
                default:
                    background->SetColor(settings_.defaultDifficultyRemainingTimeColor);
                    break;
            }
        }
    }
    isFreezeTimeActive_ = false;
    StopFade();
    SetFreezeVisuals(false);
}

void TimedLevelsVisualController::FreezeTimeStatusChanged(bool active) {
    isFreezeTimeActive_ = active;
    StopFade();
    SetFreezeVisuals(active);
}

void TimedLevelsVisualController::StopFade() {
    // Cleared so that the next freeze can start its own fade.
    hideFreezeVisualsTweenActive_ = false;
    hideFreezeOverlayTween_.Kill(false);
    hideFreezeElementsTween_.Kill(false);
    hideFreezeOverlayTween_ = {};
    hideFreezeElementsTween_ = {};
}

void TimedLevelsVisualController::SetFreezeVisuals(bool on) {
    Show(settings_.freezeBackground, on);
    Show(settings_.freezeElementsOnLevelIndicator, on);
    Show(settings_.freezeRemainingTimeSliderRoot, on);
    if (!on)
        return;
    // A previous fade may have left both groups at alpha 0 and the animations paused, so showing
    // them again has to undo both.
    if (auto* overlay = settings_.freezeOverlay.Get())
        overlay->SetAlpha(1.0f);
    if (auto* group = settings_.freezeElementsOnLevelIndicatorGroup.Get())
        group->SetAlpha(1.0f);
    for (const auto* animation :
         {&settings_.topFreezeEffectAnimation, &settings_.botFreezeEffectAnimation}) {
        if (auto* a = animation->Get())
            a->Restart();
    }
}

void TimedLevelsVisualController::FreezeRemainingTimeUpdated(float remainingTime,
                                                             float totalTime) {
    // The bar shows the share left, so 4 of 10 seconds fills 0.4; a zero total would divide by
    // zero.
    if (auto* slider = settings_.freezeRemainingTimeSlider.Get(); slider != nullptr && totalTime > 0)
        slider->SetFillAmount(remainingTime / totalTime);
    // The fade starts once the time left is down to the fade's own length, so the two end at about
    // the same time. With a length of 1, an update at 1.2 returns here and one at 0.9 goes on.
    if (remainingTime > settings_.hideFreezeVisualsDuration || hideFreezeVisualsTweenActive_)
        return;
    // Stays set after the fade completes, so the remaining updates of this freeze do not start
    // another.
    hideFreezeVisualsTweenActive_ = true;
    for (const auto* animation :
         {&settings_.topFreezeEffectAnimation, &settings_.botFreezeEffectAnimation}) {
        if (auto* a = animation->Get())
            a->Pause();
    }
    // Both fades last equally long, so only this one switches the visuals off at its end.
    hideFreezeOverlayTween_ =
        FadeOut(settings_.freezeOverlay, settings_.hideFreezeVisualsDuration,
                settings_.hideTweenEase, [this] { SetFreezeVisuals(false); });
    hideFreezeElementsTween_ =
        FadeOut(settings_.freezeElementsOnLevelIndicatorGroup,
                settings_.hideFreezeVisualsDuration, settings_.hideTweenEase);
}

}  // namespace korvel::Plovets::UI::Elements
