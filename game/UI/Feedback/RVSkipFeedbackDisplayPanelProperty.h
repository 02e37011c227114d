// The view model of the skip-token animation panel: the request to play the animation and
// the hook the panel calls when it has played.
#pragma once

#include <functional>

#include "commons/sorbel/Elements/IPanelProperty.h"
#include "engine/core/Event.h"

namespace korvel::Plovets::UI::Feedback {

class RVSkipFeedbackDisplayPanelProperty final : public korvel::Commons::Sorbel::IPanelProperty {
public:
    [[nodiscard]] bool UsesOverlay() const override { return false; }

    std::function<void()> OnAnimationPlayed;
    engine::Event<> OnPlayAnimation;
    void TriggerPlayAnimation() { OnPlayAnimation.Raise(); }
};

}  // namespace korvel::Plovets::UI::Feedback
