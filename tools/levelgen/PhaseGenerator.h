// Builds one playable phase from common words: board, pieces, fixed letters, locks and keys.
//
// Each candidate is proved by the level checker before it is kept, so a generated phase
// always wins with its pieces at their first correct positions.
#pragma once

#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "game/Data/PhaseDatum.h"
#include "tools/levelcheck/LevelContentChecker.h"
#include "tools/levelgen/CrosswordBuilder.h"
#include "tools/levelgen/PhasePlan.h"

namespace plovets::tools {

class PhaseGenerator {
public:
    PhaseGenerator(const CrosswordBuilder& builder, const LevelContentChecker& checker);
    PhaseGenerator(const PhaseGenerator&) = delete;
    PhaseGenerator& operator=(const PhaseGenerator&) = delete;

    static constexpr int kAttempts = 4000;

    // None when no candidate passed within `attempts` tries. `avoid` lists words the phase
    // must not show (those of earlier phases or levels), so content does not repeat.
    std::optional<korvel::Plovets::Data::PhaseDatum> Generate(const PhasePlan& plan,
                                                              const std::set<std::string>& avoid,
                                                              std::mt19937& rng,
                                                              int attempts = kAttempts) const;

private:
    // Why candidates fell through, reported when a plan finds no phase at all.
    struct Rejections {
        int board = 0, repeats = 0, cut = 0, count = 0, keys = 0, checker = 0;
    };

    std::optional<korvel::Plovets::Data::PhaseDatum> Attempt(const PhasePlan& plan,
                                                             const std::set<std::string>& avoid,
                                                             std::mt19937& rng,
                                                             Rejections& rejections) const;

    const CrosswordBuilder& builder_;
    const LevelContentChecker& checker_;
};

}  // namespace plovets::tools
