// The section-complete panel's view model, made fresh for each completion: the section's title,
// message, picture and rewards, the infinite-lives icon, how many reward slots the panel makes,
// the close command, and the panel's answer to "which rewards fly from where" while it is open.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "commons/sorbel/Elements/IPanelProperty.h"
#include "game/Metagame/SectionRewards/SectionRewards.h"
#include "game/UI/Feedback/SectionRewardFeedbackContainer.h"

namespace korvel::Plovets::UI::Elements::SectionComplete {

class SectionCompletePanelProperty final : public korvel::Commons::Sorbel::IPanelProperty {
public:
    using FeedbackList = std::vector<Feedback::SectionRewardFeedbackContainer>;

    [[nodiscard]] bool UsesOverlay() const override { return true; }

    // Set by the panel while it is open.
    std::function<FeedbackList()> OnGetSectionRewards;
    std::function<void()> OnClosePanelCommand;
    int MaxSectionRewardCount = 0;
    Metagame::SectionRewards Rewards;
    std::string TitleText;
    std::string MessageText;
    // Icon glyphs: the section's picture and the infinite-lives reward's.
    std::string SectionSprite;
    std::string InfiniteLivesRewardSprite;

    // Empty while the panel is closed.
    [[nodiscard]] FeedbackList TriggerGetSectionRewards() const {
        return OnGetSectionRewards ? OnGetSectionRewards() : FeedbackList{};
    }
};

}  // namespace korvel::Plovets::UI::Elements::SectionComplete
