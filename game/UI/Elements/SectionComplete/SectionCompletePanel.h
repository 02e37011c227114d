// The panel a completed bookstore section shows: its title, message and picture and a row of
// reward slots (made on the first opening, as many as the property allows, and reused), one
// per currency reward above 0 and one for infinite lives ("15:00"). While open it answers which
// rewards fly and from which slot.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "commons/sorbel/Elements/UiPanel.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "game/UI/Elements/SectionComplete/SectionCompletePanelProperty.h"
#include "game/UI/Elements/SectionComplete/SectionRewardContainer.h"

namespace korvel::Plovets::UI::Elements::SectionComplete {

class SectionCompletePanel final
    : public korvel::Commons::Sorbel::UiPanel<SectionCompletePanelProperty> {
public:
    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> messageText;
    // The picture's glyph.
    engine::Handle<engine::Text> image;
    engine::Handle<engine::Transform> rewardContainersParent;
    // Makes one slot under the parent (the authored slot template), given its index and the
    // slot count.
    std::function<SectionRewardContainer&(engine::Transform&, int index, int count)> slotTemplate;
    // The icon glyph per currency id or icon name (the section's picture, the lives icon).
    std::function<std::string(const std::string&)> currencyIcon;
    // The icon's colour per currency id or icon name; none keeps the slot's own.
    std::function<engine::Color(const std::string&)> currencyColour;

    void CloseCommand();
    // The rewards shown, in slot order, each with its slot's world position.
    [[nodiscard]] SectionCompletePanelProperty::FeedbackList GetSectionRewards() const;

    [[nodiscard]] const std::vector<engine::Handle<SectionRewardContainer>>& RewardContainers()
        const {
        return rewardContainers;
    }

protected:
    void OnOpened() override;
    void OnClosed() override;

private:
    void SetupRewardContainers();
    [[nodiscard]] engine::Vector3 SlotPosition(std::size_t index) const;

    std::vector<engine::Handle<SectionRewardContainer>> rewardContainers;
    bool containersBuilt = false;
};

}  // namespace korvel::Plovets::UI::Elements::SectionComplete
