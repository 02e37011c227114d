// The state-machine animation of a bookstore object.
#include "commons/metagame/blueprint/AnimatorAnimationHandler.h"

namespace korvel::Commons::MetaGame::Blueprint {

// Drives an animation state machine through named triggers while keeping its own record of the
// state. Commands set the state before firing a trigger, and Complete and Cancel then notify the
// listeners, who thus see the final state. Clip ends come back through one subscription and count
// only while the state is Playing.
void AnimatorAnimationHandler::SetAnimator(engine::Animator* target) {
    animator = target;
    // Replaced before the null check, so a null target leaves no subscription.
    clipEnded = {};
    if (target != nullptr) {
        clipEnded = target->onClipEnded.SubscribeScoped([this](const std::string& clip) {
            if (clipName.empty() || clip == clipName) {
                AnimationExecutedCallback();
            }
        });
    }
}

void AnimatorAnimationHandler::Fire(const std::string& trigger) {
    if (auto* target = animator.Get(); target != nullptr && !trigger.empty()) {
        target->SetTrigger(trigger);
    }
}

void AnimatorAnimationHandler::Execute() {
    state = AnimationState::Playing;
    if (auto* target = animator.Get()) {
        // Undoes the speed-up of an earlier Expedite, which would otherwise carry over into this
        // run.
        target->SetSpeed(defaultSpeed);
    }
    Fire(executeTrigger);
}

void AnimatorAnimationHandler::Expedite() {
    if (state != AnimationState::Playing) {
        Execute();
    }
    if (auto* target = animator.Get()) {
        // Multiplies the current speed: with the defaults a first call gives 2, a second in the
        // same run 4.
        target->SetSpeed(target->speed() * expeditedSpeedMultiplier);
    }
}

void AnimatorAnimationHandler::Complete() {
    state = AnimationState::Completed;
    Fire(completionTrigger);
    NotifyListeners();
}

// Listeners are not notified here, unlike in Complete and Cancel.
void AnimatorAnimationHandler::Restart() {
    state = AnimationState::Idle;
    Fire(resetTrigger);
}

void AnimatorAnimationHandler::Cancel() {
    state = AnimationState::Cancelled;
    Fire(resetTrigger);
    NotifyListeners();
}

void AnimatorAnimationHandler::AnimationExecutedCallback() {
    if (state == AnimationState::Playing) {
        NotifyListeners();
    }
}

}  // namespace korvel::Commons::MetaGame::Blueprint
