// Plays the skip-token animation shown when a token pays for a video.
#pragma once

#include <functional>

namespace korvel::Commons::Monetization {

class IRVSkipFeedbackController {
public:
    virtual ~IRVSkipFeedbackController() = default;
    // Calls onRVSkipFeedbackPlayed once, when the animation has played.
    virtual void PlayRVSkipFeedback(std::function<void()> onRVSkipFeedbackPlayed) = 0;
};

}  // namespace korvel::Commons::Monetization
