// The race before the player joins: the target, the duration and every reward
// on offer.
#pragma once

#include <string>

#include "commons/fakeracesystem/FakeRaceUIData.h"
#include "commons/fakeracesystem/Ui/FakeRaceSubPanel.h"
#include "engine/ui/Text.h"

namespace korvel::Commons::FakeRaceSystem::Ui {

class RaceNotStartedPanel final : public FakeRaceSubPanel {
public:
    engine::Handle<engine::Text> notStartedMessageText;
    std::string notStartedMessageFormat = "Be the first one to beat {0} levels!";
    engine::Handle<engine::Text> raceDurationText;
    engine::Handle<engine::Transform> notStartedRewardPoolParent;

    void UpdateIndicators(const FakeRaceUIData::NotStartedData& data);
    void UpdateRewardPool(const FakeRaceRewardData& rewards);
};

}  // namespace korvel::Commons::FakeRaceSystem::Ui
