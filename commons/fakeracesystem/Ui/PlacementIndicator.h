// One participant's row on the running race: place, name, icon, progress
// marks and what the place is worth; the player's row is marked.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "commons/fakeracesystem/FakeRaceRewardDatum.h"
#include "commons/fakeracesystem/RaceParticipantUIData.h"
#include "commons/fakeracesystem/Ui/FakeRaceUIUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace korvel::Commons::FakeRaceSystem::Ui {

// Ties one row's scene objects to the reward chips the row currently holds, so the same row can be
// refilled as the ranking changes. Initialize comes first, as it supplies the shared utility whose
// pools lend the chips.
class PlacementIndicator {
public:
    static constexpr const char* PlayerName = "Player";

    engine::Handle<engine::GameObject> root;
    engine::Handle<engine::Text> nameText;
    engine::Handle<engine::Image> image;
    engine::Handle<engine::Text> progressText;
    std::vector<engine::Handle<engine::GameObject>> progressImages;
    engine::Handle<engine::GameObject> playerIndicator;
    engine::Handle<engine::Transform> rewardParent;

    // Shared ownership keeps the pools alive for as long as a row refers to them.
    void Initialize(std::shared_ptr<FakeRaceUIUtility> utility) { utility_ = std::move(utility); }
    void UpdateIndicators(const RaceParticipantUIData& participant, const engine::SpriteRef& icon,
                          std::int32_t targetCount);
    void UpdateRewards(const std::optional<FakeRaceRewardDatum>& rewards);
    void ReturnRewards();
    // A reference to the live list, so it changes with the row's rewards.
    [[nodiscard]] const FakeRaceUIUtility::Chips& RewardContainers() const { return rewardContainers_; }

private:
    std::shared_ptr<FakeRaceUIUtility> utility_;
    // The utility takes returned chips by const reference and can't empty this list; it has to be
    // cleared here, or the same chips could be handed back twice.
    FakeRaceUIUtility::Chips rewardContainers_;
};

}  // namespace korvel::Commons::FakeRaceSystem::Ui
