// Playing the skip-token animation and reporting its end once.
#include "game/UI/Feedback/RVSkipFeedbackDisplayPanel.h"

namespace korvel::Plovets::UI::Feedback {

void RVSkipFeedbackDisplayPanel::OnOpened() {
    if (property) {
        playAnimation_ = property->OnPlayAnimation.SubscribeScoped([this] { OnPlayAnimation(); });
    }
    if (auto* clips = animator.Get()) {
        clipEnded_ = clips->onClipEnded.SubscribeScoped([this](const std::string& clip) {
            if (clip == Used)
                OnAnimationEnded();
        });
    }
    UiPanel::OnOpened();
}

void RVSkipFeedbackDisplayPanel::OnClosed() {
    // Closed from elsewhere (a level change, the framework) before the clip ended.
    if (playing_)
        OnAnimationEnded();
    playAnimation_.Reset();
    clipEnded_.Reset();
    UiPanel::OnClosed();
}

void RVSkipFeedbackDisplayPanel::OnPlayAnimation() {
    playing_ = true;
    if (auto* clips = animator.Get())
        clips->SetTrigger(Used);
}

void RVSkipFeedbackDisplayPanel::OnAnimationEnded() {
    if (!playing_)
        return;
    playing_ = false;
    if (property && property->OnAnimationPlayed)
        property->OnAnimationPlayed();
}

}  // namespace korvel::Plovets::UI::Feedback
