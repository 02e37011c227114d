// Proves that shipped levels can be played and won as authored.
//
// For every phase: the solution (fixed cells plus every piece at its first correct
// position) fits and wins, the required words are exactly the words it forms, every
// correct position matches the solution, the keys can be earned in some order without
// covering a cell that is still locked, no key word stands before a piece is placed, and
// the pieces fit on one staging page (a second page hides pieces from a player who does not
// know to scroll). Across the catalogue: names are unique, the level order, the time table
// and the level data agree, no two phases ask for the same words and no word is the answer
// of more than a few phases.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/CoreGameplay/LevelSystems/Validation/ElementGrid.h"
#include "game/CoreGameplay/LevelSystems/Validation/WordList.h"
#include "game/Data/LevelDatum.h"
#include "game/Level/PlovetsWorldParameters.h"
#include "tools/levelcheck/StagingPageCounter.h"

namespace plovets::tools {

// One broken rule: where, which rule, and what exactly is wrong.
struct CheckFinding {
    std::string file;
    std::string level;
    int phaseNumber = 0;  // from 1; 0 for faults outside a phase
    std::string rule;
    std::string detail;

    std::string ToString() const;
};

class LevelContentChecker {
public:
    // A timed level leaves at least this long per piece: finding where a piece goes takes
    // a few seconds, dragging it one or two more.
    static constexpr int kMinimumSecondsPerPiece = 10;
    // A word is the answer of at most this many phases of the game, so the player keeps
    // meeting new words.
    static constexpr int kMaxWordUses = 3;

    // staging is the layout the game plays (StagingPageCounter::ReadShippedLayout).
    LevelContentChecker(
        const korvel::Plovets::CoreGameplay::LevelSystems::Validation::WordList& words,
        StagingLayout staging);
    LevelContentChecker(const LevelContentChecker&) = delete;
    LevelContentChecker& operator=(const LevelContentChecker&) = delete;

    std::vector<CheckFinding> CheckPhase(const korvel::Plovets::Data::PhaseDatum& phase,
                                         const std::string& file, const std::string& level,
                                         int phaseNumber) const;
    std::vector<CheckFinding> CheckLevel(const korvel::Plovets::Data::LevelDatum& level,
                                         const std::string& file) const;
    // Cross-file rules over a loaded catalogue.
    std::vector<CheckFinding> CheckCatalogue(
        const korvel::Plovets::Level::PlovetsWorldParameters& world,
        const std::string& folder) const;

    // Loads assets/Levels of `assetsFolder` and checks everything; a file that does not load
    // is one finding with the rule "loads".
    std::vector<CheckFinding> CheckAssets(const std::filesystem::path& assetsFolder) const;

    // The grid with every piece stamped at its first correct position; false when a piece
    // leaves the grid or meets a filled cell (the solution grid is then partial).
    static bool BuildSolution(
        const korvel::Plovets::Data::PhaseDatum& phase,
        korvel::Plovets::CoreGameplay::LevelSystems::Validation::ElementGrid& solution,
        std::string& problem);

private:
    const korvel::Plovets::CoreGameplay::LevelSystems::Validation::WordList& words_;
    StagingLayout staging_;
};

}  // namespace plovets::tools
