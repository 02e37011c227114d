// Shows the animation of a skip token spent instead of a rewarded video, then runs the action
// that gives the reward. The UI's feedback controller is the rewarded videos' own player of
// that animation, so it answers the same interface.
#pragma once

#include "commons/monetization/IRVSkipFeedbackController.h"

namespace korvel::Plovets::UI::Feedback {

using IRVSkipFeedbackController = korvel::Commons::Monetization::IRVSkipFeedbackController;

}  // namespace korvel::Plovets::UI::Feedback
