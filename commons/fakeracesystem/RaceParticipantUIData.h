// One participant as the race panel shows it.
#pragma once

#include <cstdint>
#include <string>

namespace korvel::Commons::FakeRaceSystem {

struct RaceParticipantUIData {
    std::string name;
    std::string uiName;
    std::int32_t uiIconIndex = 0;
    std::int32_t progress = 0;
    std::int32_t ranking = 0;

    friend bool operator==(const RaceParticipantUIData&, const RaceParticipantUIData&) = default;
};

}  // namespace korvel::Commons::FakeRaceSystem
