// What the race panel's sub-panels share: the reward representations by name,
// the reward, time and place texts, and two pools of reward chips (the reward
// pool's and the placement rows') that wait hidden under one idle parent.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "commons/fakeracesystem/FakeRaceRewardData.h"
#include "commons/fakeracesystem/Ui/RewardContainer.h"
#include "commons/fakeracesystem/Ui/RewardRepresentationData.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace korvel::Commons::FakeRaceSystem::Ui {

class FakeRaceUIUtility {
public:
    using ChipTemplate = std::function<RewardContainer&(engine::Transform& parent)>;
    using Chips = std::vector<engine::Handle<RewardContainer>>;

    struct Settings {
        engine::Handle<engine::Transform> rewardContainerParent;
        ChipTemplate poolRewardContainer;
        ChipTemplate placementRewardContainer;
        std::vector<RewardRepresentationData> rewardRepresentationList;
    };

    explicit FakeRaceUIUtility(Settings settings);

    // Indexes the representations by name; a repeated name is logged and the first kept.
    void InitializeRewardIconMap();
    [[nodiscard]] const RewardRepresentationData* GetRewardRepresentationData(
        const std::string& rewardName) const;
    [[nodiscard]] static std::string GetRewardText(const RewardRepresentationData& representation,
                                                   std::int32_t amount);
    // "mm:ss"
    [[nodiscard]] static std::string GetTimeText(std::int32_t seconds);
    // 1st, 2nd, 3rd, 4th, 11th, 22nd; 0 and below as plain digits.
    [[nodiscard]] static std::string GetOrdinalSuffix(std::int32_t number);
    // Every place's rewards summed by name, in first-seen order.
    [[nodiscard]] static std::vector<FakeRaceReward> GetRewardPool(const FakeRaceRewardData& data);

    [[nodiscard]] Chips GetPoolRewardContainer(std::int32_t count);
    void ReturnPoolRewardContainer(const Chips& chips);
    [[nodiscard]] Chips GetPlacementRewardContainer(std::int32_t count);
    void ReturnPlacementRewardContainer(const Chips& chips);

    // Sets up the next chip for each reward with an amount above 0 and a representation, under
    // parent; the chips taken are appended to taken. Rewards without one are skipped, and
    // logged when logMissing.
    void FillChips(const std::vector<FakeRaceReward>& rewards, engine::Transform* parent,
                   bool pool, Chips& taken, bool logMissing);

private:
    Chips GetRewardContainer(Chips& pool, const ChipTemplate& make, std::int32_t count);
    void ReturnRewardContainer(Chips& pool, const Chips& chips);

    Settings settings_;
    std::map<std::string, RewardRepresentationData> rewardRepresentationMap_;
    Chips poolChips_;
    Chips placementChips_;
};

}  // namespace korvel::Commons::FakeRaceSystem::Ui
