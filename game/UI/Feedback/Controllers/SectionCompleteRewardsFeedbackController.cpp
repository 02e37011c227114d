// The section rewards' reservations and bursts.
#include "game/UI/Feedback/Controllers/SectionCompleteRewardsFeedbackController.h"

namespace korvel::Plovets::UI::Feedback::Controllers {

// Reserves the rewards in one call and plays them in a later one, leaving the landings to the base
// class.
void SectionCompleteRewardsFeedbackController::SectionCompleteRewardsReceived(
    const std::vector<SectionRewardFeedbackContainer>& rewards) {
    for (const auto& reward : rewards)
        UpdateTopIndicator(reward.type, reward.amount);
}

void SectionCompleteRewardsFeedbackController::PlaySectionCompleteRewardsFeedback(
    const std::vector<SectionRewardFeedbackContainer>& rewards) {
    for (const auto& reward : rewards) {
        if (reward.amount <= 0)
            continue;
        RequestBurstAt(reward.type, reward.amount, reward.spawnPos);
    }
    ShowRoot(true);
    // Plays the bursts listed by now, so the requests above must come first.
    PlayListedBursts(DelayBetweenRewardAnimations);
}

}  // namespace korvel::Plovets::UI::Feedback::Controllers
