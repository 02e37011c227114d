// The running race: the target, the time left and one row per participant in
// ranking order.
#pragma once

#include <string>
#include <vector>

#include "commons/fakeracesystem/FakeRaceUIData.h"
#include "commons/fakeracesystem/Ui/FakeRaceSubPanel.h"
#include "commons/fakeracesystem/Ui/PlacementIndicator.h"
#include "engine/ui/Text.h"

namespace korvel::Commons::FakeRaceSystem::Ui {

class RaceOnGoingPanel final : public FakeRaceSubPanel {
public:
    engine::Handle<engine::Text> onGoingMessageText;
    std::string onGoingMessageFormat = "Be the first one to beat {0} levels!";
    engine::Handle<engine::Text> remainingRaceTimeText;
    std::vector<PlacementIndicator> placementIndicators;
    // 0 the player, 1 to 12 the opponents.
    std::vector<engine::SpriteRef> icons;

    void Initialize(std::shared_ptr<FakeRaceUIUtility> utility) override;
    void UpdateIndicators(const FakeRaceUIData::OnGoingData& data);
    void UpdateRemainingTime(std::int32_t remaining);
    void UpdatePlacementIndicators(const FakeRaceUIData::OnGoingData& data);

protected:
    void OnPanelClosed() override;
};

}  // namespace korvel::Commons::FakeRaceSystem::Ui
