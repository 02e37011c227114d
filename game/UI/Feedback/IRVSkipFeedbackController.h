// Shows the animation of a skip token spent instead of a rewarded video, then runs the action
// that gives the reward.
#pragma once

#include <functional>

namespace korvel::Plovets::UI::Feedback {

class IRVSkipFeedbackController {
public:
    virtual ~IRVSkipFeedbackController() = default;
    virtual void PlayRVSkipFeedback(std::function<void()> onRVSkipFeedbackPlayed) = 0;
};

}  // namespace korvel::Plovets::UI::Feedback
