// Ids of the tutorial indicators the booster bar carries.
#pragma once

#include <array>

namespace korvel::Plovets::Gameflow::FtueFlow::Domain {

class FtueIds {
public:
    FtueIds() = delete;
    static constexpr std::array<const char*, 2> IndicatorIds{
        "Letter_Indicator_Booster_FtueIndicator", "BlockPlacer_Booster_FtueIndicator"};
};

}  // namespace korvel::Plovets::Gameflow::FtueFlow::Domain
