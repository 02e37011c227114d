// The skip-token animation: a token spent instead of a rewarded video plays its "Used" clip
// over the screen, and the end of the clip, or a tap anywhere on the panel, reports that it
// has played. A panel closed while its clip still plays reports it too, so the reward the
// token paid for is never lost with the animation.
#pragma once

#include <string>

#include "commons/sorbel/Elements/UiPanel.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Animator.h"
#include "game/UI/Feedback/RVSkipFeedbackDisplayPanelProperty.h"

namespace korvel::Plovets::UI::Feedback {

class RVSkipFeedbackDisplayPanel final
    : public korvel::Commons::Sorbel::UiPanel<RVSkipFeedbackDisplayPanelProperty>,
      public engine::IPointerDownHandler {
public:
    // The animator's trigger and the clip it plays.
    static constexpr const char* Used = "Used";

    // Authored.
    engine::Handle<engine::Animator> animator;

    void OnPlayAnimation();
    // Tells the controller the token's animation has played; once per play.
    void OnAnimationEnded();
    void OnPointerDown(engine::PointerEventData&) override { OnAnimationEnded(); }
    [[nodiscard]] bool IsPlaying() const { return playing_; }

protected:
    void OnOpened() override;
    void OnClosed() override;

private:
    engine::Subscription playAnimation_;
    engine::Subscription clipEnded_;
    bool playing_ = false;
};

}  // namespace korvel::Plovets::UI::Feedback
