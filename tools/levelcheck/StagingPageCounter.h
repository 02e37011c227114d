// Counts the staging pages a phase's pieces need, by the game's own layout rules.
//
// The count uses the same fixed staging area as the on-device level analyzer (6.48 x 2.72
// world units), so a phase that fits here fits on a phone of the reference size.
#pragma once

#include <vector>

#include "game/Data/BlockData.h"
#include "game/Data/PlovetSpawnAreaSettings.h"

namespace plovets::tools {

class StagingPageCounter {
public:
    StagingPageCounter() = delete;

    // The staging settings the game ships with; the level checker holds every phase to them.
    static korvel::Plovets::Data::PlovetSpawnAreaSettings ShippedSettings();

    // Pages for `pieces` laid out with `settings` (chosen layout by its tile type); a phase
    // with custom settings is counted with them, as the game lays it out.
    static int CountPages(const std::vector<korvel::Plovets::Data::BlockData>& pieces,
                          const korvel::Plovets::Data::PlovetSpawnAreaSettings& settings);

    static constexpr float kAreaWidth = 6.48f;
    static constexpr float kAreaHeight = 2.72f;
    static constexpr float kMinCellLength = 0.5f;
    static constexpr float kMaxCellLength = 1.2f;
    static constexpr float kStandardStagingAreaWidth = 6.65f;
};

}  // namespace plovets::tools
