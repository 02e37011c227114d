// A completed bookstore section's rewards: held back on the top bar when the section-complete
// panel opens, then, when the player closes it, one burst per reward from its slot, a quarter
// of a second apart.
#pragma once

#include <vector>

#include "game/UI/Feedback/Controllers/StaggeredRewardsFeedbackController.h"
#include "game/UI/Feedback/SectionRewardFeedbackContainer.h"

namespace korvel::Plovets::UI::Feedback::Controllers {

class SectionCompleteRewardsFeedbackController final : public StaggeredRewardsFeedbackController {
public:
    static constexpr float DelayBetweenRewardAnimations = 0.25f;

    SectionCompleteRewardsFeedbackController()
        : StaggeredRewardsFeedbackController(RewardSource::SectionCompleteRewards) {}

    void SectionCompleteRewardsReceived(const std::vector<SectionRewardFeedbackContainer>& rewards);
    void PlaySectionCompleteRewardsFeedback(
        const std::vector<SectionRewardFeedbackContainer>& rewards);
};

}  // namespace korvel::Plovets::UI::Feedback::Controllers
