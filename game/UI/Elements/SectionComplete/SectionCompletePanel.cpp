// The section-complete panel's slots and its feedback list.
#include "game/UI/Elements/SectionComplete/SectionCompletePanel.h"

#include <fmt/format.h>

#include "game/UI/Feedback/UIFeedbackUtils.h"

namespace korvel::Plovets::UI::Elements::SectionComplete {

// Opening fills the reward slots and hands the property a function that lists the same rewards
// with their slots' positions. SetupRewardContainers and GetSectionRewards walk the rewards
// separately, so both must skip the same ones and keep the same order, infinite lives last.
// Otherwise a listed reward would carry another slot's position.
void SectionCompletePanel::OnOpened() {
    if (property) {
        SetupRewardContainers();
        property->OnGetSectionRewards = [this] { return GetSectionRewards(); };
        if (auto* title = titleText.Get())
            title->SetText(property->TitleText);
        if (auto* message = messageText.Get())
            message->SetText(property->MessageText);
        if (auto* picture = image.Get();
            picture != nullptr && currencyIcon && !property->SectionSprite.empty()) {
            // An empty glyph leaves the picture as it was.
            const std::string glyph = currencyIcon(property->SectionSprite);
            if (!glyph.empty())
                picture->SetText(glyph);
        }
    }
    UiPanel::OnOpened();
}

void SectionCompletePanel::OnClosed() {
    // The function captures this panel, so the property must not keep it after closing.
    if (property)
        property->OnGetSectionRewards = {};
    UiPanel::OnClosed();
}

void SectionCompletePanel::SetupRewardContainers() {
    auto* parent = rewardContainersParent.Get();
    // Slots are built once, as soon as both the parent and the template exist; a later change of
    // MaxSectionRewardCount adds none.
    if (!containersBuilt && parent != nullptr && slotTemplate) {
        containersBuilt = true;
        const int count = property->MaxSectionRewardCount;
        for (int i = 0; i < count; ++i)
            rewardContainers.emplace_back(&slotTemplate(*parent, i, count));
    }
    // Hides what an earlier opening filled, in case this one has fewer rewards.
    for (const auto& slot : rewardContainers) {
        if (auto* s = slot.Get())
            s->Toggle(false);
    }
    std::size_t next = 0;
    // Rewards beyond the last slot are not shown. The index advances even if a slot's object is
    // gone, which keeps it in step with GetSectionRewards.
    auto fill = [this, &next](const std::string& id, const std::string& text) {
        if (next >= rewardContainers.size())
            return;
        if (auto* slot = rewardContainers[next].Get()) {
            slot->Setup(currencyIcon ? currencyIcon(id) : id, text);
            if (auto* icon = slot->image.Get(); icon != nullptr && currencyColour)
                icon->SetColor(currencyColour(id));
            slot->Toggle(true);
        }
        ++next;
    };
    for (const auto& reward : property->Rewards.currencyRewards) {
        if (reward.amount > 0)
            fill(reward.currency.currencyId, fmt::format("{0}", reward.amount));
    }
    // Split by 60 into two padded fields: 90 reads 01:30 and 3600 reads 60:00.
    const int duration = property->Rewards.infiniteLivesDuration;
    if (duration > 0)
        fill(property->InfiniteLivesRewardSprite,
             fmt::format("{0:02d}:{1:02d}", duration / 60, duration % 60));
}

// Flattens the slot's position to z 0; an index past the slots, or a slot that is gone, gives the
// zero vector.
engine::Vector3 SectionCompletePanel::SlotPosition(std::size_t index) const {
    if (index < rewardContainers.size()) {
        if (auto* slot = rewardContainers[index].Get()) {
            const engine::Vector3 p = slot->transform().position();
            return engine::Vector3(p.x, p.y, 0.0f);
        }
    }
    return engine::Vector3::zero();
}

SectionCompletePanelProperty::FeedbackList SectionCompletePanel::GetSectionRewards() const {
    SectionCompletePanelProperty::FeedbackList list;
    if (!property)
        return list;
    std::size_t slot = 0;
    // Only listed rewards take a slot number: amounts 50, 0 and 3 plus a duration use slots 0, 1
    // and 2. A reward without a slot is still listed, at the zero vector.
    for (const auto& reward : property->Rewards.currencyRewards) {
        if (reward.amount <= 0)
            continue;
        list.push_back({Feedback::UIFeedbackUtils::GetPoolableUITypeByRewardName(
                            reward.currency.currencyId),
                        reward.amount, SlotPosition(slot)});
        ++slot;
    }
    // One entry of amount 1, however long the duration is.
    if (property->Rewards.infiniteLivesDuration > 0)
        list.push_back({Feedback::UIFeedbackUtils::GetPoolableUITypeByRewardName("infinite_lives"),
                        1, SlotPosition(slot)});
    return list;
}

void SectionCompletePanel::CloseCommand() {
    if (property && property->OnClosePanelCommand)
        property->OnClosePanelCommand();
}

}  // namespace korvel::Plovets::UI::Elements::SectionComplete
