// An authored animation played by the object's animation state machine:
// starting fires the execute trigger, finishing the completion trigger,
// restarting and cancelling the reset trigger. The end of the clip named
// `clipName` tells the listeners while the animation plays.
#pragma once

#include <string>

#include "commons/metagame/blueprint/AnimationHandlerBase.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Animator.h"

namespace korvel::Commons::MetaGame::Blueprint {

class AnimatorAnimationHandler final : public AnimationHandlerBase {
public:
    void SetAnimator(engine::Animator* target);

    void Execute() override;
    void Expedite() override;
    void Complete() override;
    void Restart() override;
    void Cancel() override;
    // The end-of-clip event.
    void AnimationExecutedCallback();

    std::string executeTrigger;
    std::string completionTrigger;
    std::string resetTrigger;
    std::string clipName;
    bool hasAutoResetOnAnimationEvent = false;  // not read
    float defaultSpeed = 1.0f;
    float expeditedSpeedMultiplier = 2.0f;

private:
    void Fire(const std::string& trigger);

    engine::Handle<engine::Animator> animator;
    engine::Subscription clipEnded;
};

}  // namespace korvel::Commons::MetaGame::Blueprint
