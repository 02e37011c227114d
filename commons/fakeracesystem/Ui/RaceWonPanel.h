// The race the player placed in: the place and what it won, to collect.
#pragma once

#include <string>

#include "commons/fakeracesystem/FakeRaceUIData.h"
#include "commons/fakeracesystem/Ui/FakeRaceSubPanel.h"
#include "engine/ui/Text.h"

namespace korvel::Commons::FakeRaceSystem::Ui {

class RaceWonPanel final : public FakeRaceSubPanel {
public:
    engine::Handle<engine::Text> successMessageText;
    std::string successMessageFormat = "You placed {0}!";
    engine::Handle<engine::Transform> successRewardParent;

    void UpdateIndicators(const FakeRaceUIData::FinishedData& data);
    void UpdateSuccessRewardIndicators(const FakeRaceUIData::FinishedData& data);
};

}  // namespace korvel::Commons::FakeRaceSystem::Ui
