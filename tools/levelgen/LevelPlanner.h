// The shape of the game's level ladder: what each level of the order should hold.
#pragma once

#include <string>
#include <vector>

#include "game/Data/LevelDifficulty.h"
#include "tools/levelgen/PhasePlan.h"

namespace plovets::tools {

struct LevelPlan {
    std::string levelName;
    std::vector<PhasePlan> phases;
    bool timed = false;
};

class LevelPlanner {
public:
    LevelPlanner() = delete;

    static constexpr int kTutorialLevels = 3;
    static constexpr int kStandardLevels = 500;
    // Levels of the order that players already have: a saved level index must go on
    // meaning the same level, so the generator keeps these as shipped and draws only the
    // levels after them. Their plans below are the ladder they were first drawn from.
    static constexpr int kReleasedLevels = 123;

    // The tutorial levels first, then the standard levels, in play order.
    static std::vector<LevelPlan> Plans();

    // Seconds allowed for a level and its reward thresholds: enough for a player who knows
    // the words to think about each piece, so the big tier asks for a brisk, not a perfect,
    // solve.
    static int TimeLimit(int pieces, int keys);
    static constexpr int kFirstThreshold = 40;
    static constexpr int kSecondThreshold = 20;

    static korvel::Plovets::Data::LevelDifficulty Difficulty(int pieces, int phases, int keys,
                                                             bool timed);
};

}  // namespace plovets::tools
