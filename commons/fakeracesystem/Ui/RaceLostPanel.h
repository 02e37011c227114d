// The race the player did not place in: only shown.
#pragma once

#include "commons/fakeracesystem/Ui/FakeRaceSubPanel.h"

namespace korvel::Commons::FakeRaceSystem::Ui {

class RaceLostPanel final : public FakeRaceSubPanel {};

}  // namespace korvel::Commons::FakeRaceSystem::Ui
