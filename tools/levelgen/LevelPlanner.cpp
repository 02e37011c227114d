// The shape of the game's level ladder: what each level of the order should hold.
#include "tools/levelgen/LevelPlanner.h"

#include <algorithm>
#include <cstdio>

namespace plovets::tools {

namespace {

std::string Name(const char* prefix, int number, int digits) {
    char text[32];
    std::snprintf(text, sizeof text, "%s%0*d", prefix, digits, number);
    return text;
}

// One phase for the standard level `n` (1-based) at difficulty step `step` (0 easiest).
PhasePlan StandardPhase(int n, int step) {
    PhasePlan plan;
    if (step <= 0) {
        plan = {5, 4, 2, 3, 2, 2, 1, 30, 3, 5, 0, 1};
    } else if (step == 1) {
        plan = {5, 5, 3, 4, 2, 2, 1, 30, 4, 5, 0, 1};
    } else if (step == 2) {
        plan = {6, 5, 4, 5, 2, 3, 1, 30, 4, 6, 0, 2};
    } else if (step == 3) {
        plan = {6, 6, 5, 6, 2, 3, 1, 35, 5, 6, 0, 2};
    } else if (step == 4) {
        plan = {7, 6, 5, 7, 2, 3, 1, 35, 6, 7, 0, 2};
    } else {
        plan = {7, 7, 6, 8, 3, 3, 1, 40, 7, 7, 0, 3};
    }
    // Fewer given letters as the player grows used to the game.
    if (n > 60 && plan.fixedLetters > 1) {
        plan.fixedLetters -= 1;
    }
    return plan;
}

// Beyond level 120 the board is at its largest, so the climb goes on in bands of a hundred
// levels: more phases, more keys, more clocks and fewer given letters. Every tenth level is
// still a breather: one smaller phase, no lock, no clock.
LevelPlan LatePlan(int n) {
    LevelPlan plan;
    plan.levelName = Name("Level_", n, 3);
    const int band = std::min(3, (n - 101) / 100);
    if (n % 10 == 0) {
        plan.phases.push_back(StandardPhase(n, 4));
        return plan;
    }
    int phases = 1;
    if (n % 4 == 0 || (band >= 1 && n % 6 == 3) || (band >= 3 && n % 10 == 1)) {
        phases = 3;
    } else if (band >= 2 || n % 2 == 1 || n % 3 == 0) {
        phases = 2;
    }
    for (int p = 0; p < phases; ++p) {
        plan.phases.push_back(StandardPhase(n, 5 - (phases - 1 - p)));
    }
    auto& last = plan.phases.back();
    if (band >= 2 && last.fixedLetters > 1) {
        last.fixedLetters -= 1;
    }
    if (n % 3 == 0) {
        last.keys = n % 6 == 0 ? 2 : 1;
    }
    if (band >= 1 && n % 12 == 0) {
        last.keys = 3;
    }
    if (band >= 2 && last.keys == 0 && n % 5 == 2) {
        last.keys = 1;
    }
    if (band >= 3 && last.keys == 1) {
        last.keys = 2;
    }
    if (last.keys > 0) {
        last.minPieces = std::max(last.minPieces, 3 + last.keys);
        last.maxPieces = std::max(last.maxPieces, last.minPieces);
    }
    plan.timed = n % 4 == 2 || n % 3 == 1 || (band >= 1 && n % 10 == 5) ||
                 (band >= 3 && n % 10 == 7);
    return plan;
}

}  // namespace

std::vector<LevelPlan> LevelPlanner::Plans() {
    std::vector<LevelPlan> plans;
    // Tutorials: one piece finishing a word, two pieces on two crossing words, then a
    // small cross of three pieces.
    plans.push_back({"Tutorial_01", {{5, 1, 1, 1, 1, 0, 0, 0, 1, 5, 0, 0}}, false});
    plans.push_back({"Tutorial_02", {{5, 5, 2, 3, 1, 2, 1, 20, 2, 5, 0, 1}}, false});
    plans.push_back({"Tutorial_03", {{5, 5, 3, 3, 2, 2, 1, 30, 3, 5, 0, 1}}, false});

    for (int n = 1; n <= kStandardLevels; ++n) {
        if (n > kReleasedLevels - kTutorialLevels) {
            plans.push_back(LatePlan(n));
            continue;
        }
        LevelPlan plan;
        plan.levelName = Name("Level_", n, 3);
        // The ladder climbs one step about every twenty levels; every tenth level is a
        // breather a step lower, every fifth a little harder.
        int step = std::min(5, (n - 1) / 20 + (n > 10 ? 1 : 0));
        if (n % 10 == 0) {
            step -= 1;
        } else if (n % 5 == 0) {
            step += 1;
        }
        step = std::clamp(step, 0, 5);

        int phases = 1;
        if (n >= 80 && n % 4 == 0) {
            phases = 3;
        } else if (n >= 40 && n % 2 == 1) {
            phases = 2;
        } else if (n >= 10 && n % 3 == 0) {
            phases = 2;
        }
        for (int p = 0; p < phases; ++p) {
            // Early phases of a level are a step smaller, the last one is the full step.
            plan.phases.push_back(StandardPhase(n, std::max(0, step - (phases - 1 - p))));
        }

        // Keys from level 15: every third level locks its last phase; from level 50 two keys
        // on every sixth level.
        if (n >= 15 && n % 3 == 0) {
            auto& last = plan.phases.back();
            last.keys = (n >= 50 && n % 6 == 0) ? 2 : 1;
            last.minPieces = std::max(last.minPieces, 3 + last.keys);
            last.maxPieces = std::max(last.maxPieces, last.minPieces);
        }
        // Timed from level 10: every fourth level, every third from level 60.
        plan.timed = n >= 10 && (n % 4 == 2 || (n >= 60 && n % 3 == 1));
        plans.push_back(std::move(plan));
    }
    return plans;
}

int LevelPlanner::TimeLimit(int pieces, int keys) {
    const int seconds = 30 + 15 * pieces + 10 * keys;
    return (seconds + 4) / 5 * 5;
}

korvel::Plovets::Data::LevelDifficulty LevelPlanner::Difficulty(int pieces, int phases, int keys,
                                                                bool timed) {
    using korvel::Plovets::Data::LevelDifficulty;
    const int score = pieces + 2 * (phases - 1) + 2 * keys + (timed ? 3 : 0);
    if (score <= 5) {
        return LevelDifficulty::Easy;
    }
    if (score <= 11) {
        return LevelDifficulty::Medium;
    }
    if (score <= 20) {
        return LevelDifficulty::Hard;
    }
    return LevelDifficulty::VeryHard;
}

}  // namespace plovets::tools
