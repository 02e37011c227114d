// The section-complete panel's presenter, kept for the run. When the bookstore asks to show a
// completed section (its rewards already paid into the wallet) it opens the panel with the
// section's texts and rewards and has the top bar hold the rewards back; closing the panel
// flies them, burst after burst, from their slots and lets the bookstore go on. A panel that
// cannot open lets the bookstore go on at once, so the meta game is never left waiting.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "commons/sorbel/Core/Sorbel.h"
#include "game/Infrastructure/Haptics/HapticSystem.h"
#include "game/Metagame/Bookstore/PlovetsMetaSection.h"
#include "game/UI/Elements/SectionComplete/SectionCompletePanelProperty.h"
#include "game/UI/Feedback/UIFeedbackController.h"

namespace korvel::Plovets::UI::Views {

class SectionCompletePanelView final {
public:
    struct Services {
        std::shared_ptr<Infrastructure::HapticSystem> haptics;
        // The bookstore's current section (still the completed one while it is shown).
        std::function<std::shared_ptr<const Metagame::PlovetsMetaSection>()> currentSection;
        // The lives system's infinite-lives icon name.
        std::function<std::string()> infiniteLivesIcon;
        // The section reward system's slot count.
        std::function<int()> maxRewardCount;
        // Raises an effect event of the game flow (the section-completed sound).
        std::function<void()> sectionCompletedEffect;
    };

    // root lives for the whole run; feedback may be null (nothing flies then).
    SectionCompletePanelView(korvel::Commons::Sorbel::Sorbel& root,
                             std::shared_ptr<Feedback::UIFeedbackController> feedback,
                             Services services);
    SectionCompletePanelView(const SectionCompletePanelView&) = delete;
    SectionCompletePanelView& operator=(const SectionCompletePanelView&) = delete;

    // onPanelClosed runs once: when the player closes the panel, or at once when it cannot open.
    void OpenSectionCompletePanel(std::function<void()> onPanelClosed);
    void CloseSectionCompletePanelCommand();

    const std::shared_ptr<Elements::SectionComplete::SectionCompletePanelProperty>& Property()
        const {
        return property_;
    }

private:
    void PlayButtonFeedback();

    korvel::Commons::Sorbel::Sorbel& root_;
    std::shared_ptr<Feedback::UIFeedbackController> feedback_;
    Services services_;
    std::shared_ptr<Elements::SectionComplete::SectionCompletePanelProperty> property_;
    std::function<void()> onPanelClosed_;
};

}  // namespace korvel::Plovets::UI::Views
