// levelgen [--assets DIR] [--seed N]: writes the game's levels, time table and level order.
//
// Every level is drawn from its own generator seeded by the run's seed and the level's
// place in the order, so the same seed always writes the same files, and every phase is
// proved by the level checker before it is written.
#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "game/CoreGameplay/LevelSystems/Validation/WordList.h"
#include "game/Data/LevelData.h"
#include "game/Data/TimeLimitedLevelsData.h"
#include "game/Level/LevelContentLoader.h"
#include "game/Level/LevelOrderContainer.h"
#include "tools/levelcheck/LevelContentChecker.h"
#include "tools/levelcheck/StagingPageCounter.h"
#include "tools/levelgen/CrosswordBuilder.h"
#include "tools/levelgen/LevelJsonWriter.h"
#include "tools/levelgen/LevelPlanner.h"
#include "tools/levelgen/PhaseGenerator.h"

namespace {

using korvel::Plovets::CoreGameplay::LevelSystems::Validation::WordList;
using namespace plovets::tools;

// The common words a puzzle may be built from: 3 to 7 letters, each a dictionary word.
std::vector<std::string> CommonWords(const std::filesystem::path& assets, const WordList& all) {
    const auto common = WordList::FromFile(assets / "CommonWords.txt");
    std::vector<std::string> words;
    for (std::size_t i = 0; i < common.Count(); ++i) {
        const auto word = common.Word(i);
        if (word.size() >= 3 && word.size() <= 7 && all.IsRealWord(word)) {
            words.emplace_back(word);
        }
    }
    return words;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path assets = PLOVETS_DEFAULT_ASSETS_DIR;
    std::uint32_t seed = 20261227;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--assets" && i + 1 < argc) {
            assets = argv[++i];
        } else if (arg == "--seed" && i + 1 < argc) {
            seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        } else {
            std::cerr << "usage: levelgen [--assets DIR] [--seed N]\n";
            return 2;
        }
    }
    try {
        const auto all = WordList::FromFile(assets / "Words.txt");
        const CrosswordBuilder builder(CommonWords(assets, all));
        const LevelContentChecker checker(
            all, plovets::tools::StagingPageCounter::ReadShippedLayout(assets));
        const PhaseGenerator generator(builder, checker);

        const auto levels = assets / "Levels";
        const auto standard = levels / "Standard";
        std::filesystem::create_directories(standard);
        for (const auto& old : std::filesystem::directory_iterator(standard)) {
            if (old.path().extension() == ".json") {
                std::filesystem::remove(old.path());
            }
        }

        korvel::Plovets::Data::TimeLimitedLevelsData table;
        korvel::Plovets::Level::LevelOrderContainer order;
        const auto plans = LevelPlanner::Plans();
        int timed = 0, locked = 0, phases = 0;
        std::set<std::string> usedInGame;
        for (std::size_t l = 0; l < plans.size(); ++l) {
            const auto& plan = plans[l];
            std::mt19937 rng(seed + static_cast<std::uint32_t>(l) * 7919u);
            korvel::Plovets::Data::LevelDatum level;
            level.levelName = plan.levelName;
            std::set<std::string> usedInLevel;
            int pieces = 0, keys = 0;
            for (const auto& phasePlan : plan.phases) {
                // Fresh words where the common list allows, else only none of this level's;
                // and where the letters will not tile, a few more obstacle squares.
                std::optional<korvel::Plovets::Data::PhaseDatum> phase;
                for (int relax = 0; relax < 4 && !phase; ++relax) {
                    auto relaxed = phasePlan;
                    relaxed.obstacleSquares += relax;
                    relaxed.extraFixed += relax / 2;
                    phase = generator.Generate(relaxed, usedInGame, rng);
                    if (!phase) {
                        phase = generator.Generate(relaxed, usedInLevel, rng);
                    }
                }
                if (!phase) {
                    std::cerr << "levelgen: no phase found for " << plan.levelName << "\n";
                    return 1;
                }
                for (const auto& word : phase->phaseWords) {
                    usedInLevel.insert(word);
                    usedInGame.insert(word);
                }
                pieces += static_cast<int>(phase->blockDataArray.size());
                keys += static_cast<int>(phase->lockKeysArray.size());
                level.phaseData.push_back(std::move(*phase));
            }
            level.difficulty = LevelPlanner::Difficulty(
                pieces, static_cast<int>(plan.phases.size()), keys, plan.timed);
            if (plan.timed) {
                table.levelTimeData.LevelTimeDataArray.push_back(
                    {plan.levelName, LevelPlanner::TimeLimit(pieces, keys),
                     LevelPlanner::kFirstThreshold, LevelPlanner::kSecondThreshold});
                ++timed;
            }
            locked += keys > 0 ? 1 : 0;
            phases += static_cast<int>(level.phaseData.size());
            order.levelNamesInOrder.push_back(plan.levelName);
            LevelJsonWriter::WriteFile(standard / (plan.levelName + ".json"),
                                       LevelJsonWriter::ToJson(level));
        }
        LevelJsonWriter::WriteFile(levels / "TimeLimitedLevelsData.json",
                                   LevelJsonWriter::ToJson(table));
        LevelJsonWriter::WriteFile(levels / "LevelOrderContainer.json",
                                   LevelJsonWriter::ToJson(order));
        const korvel::Plovets::Level::WorldParametersFile world{LevelPlanner::kTutorialLevels,
                                                                "Level"};
        LevelJsonWriter::WriteFile(levels / "PlovetsWorldParameters.json",
                                   LevelJsonWriter::ToJson(world));

        const auto findings = checker.CheckAssets(assets);
        for (const auto& finding : findings) {
            std::cerr << "levelgen: " << finding.ToString() << "\n";
        }
        std::cout << "levelgen: " << plans.size() << " levels, " << phases << " phases, " << timed
                  << " timed, " << locked << " with locks (seed " << seed << ")\n";
        return findings.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "levelgen: " << error.what() << "\n";
        return 1;
    }
}
