// Level templates for the level tools: grids without pieces or words.
#pragma once

#include <string>
#include <vector>

#include "commons/SystemParameters/ISystemParameters.h"
#include "game/Data/LevelDifficulty.h"
#include "game/Data/LevelGridData.h"

namespace korvel::Plovets::Data {

// Holds level templates as nested plain records: a set lists levels, and each level has a
// difficulty, a name and phases that carry only a grid. Comparing two levels compares everything
// below them; the set itself declares no comparison.
struct PhaseTemplateDatum {
    LevelGridData phaseGridData;

    friend bool operator==(const PhaseTemplateDatum&, const PhaseTemplateDatum&) = default;
};

struct LevelTemplateDatum {
    std::vector<PhaseTemplateDatum> phaseData;
    LevelDifficulty difficulty = LevelDifficulty::None;
    std::string levelTemplateName;

    friend bool operator==(const LevelTemplateDatum&, const LevelTemplateDatum&) = default;
};

struct LevelTemplateData : Commons::ISystemParameters {
    std::vector<LevelTemplateDatum> levelTemplateDataArray;
};

}  // namespace korvel::Plovets::Data
