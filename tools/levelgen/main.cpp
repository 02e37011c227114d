// levelgen [--assets DIR] [--seed N] [--denied FILE]: writes the game's levels, time table
// and level order.
//
// Every level is drawn from its own generator seeded by the run's seed and the level's
// place in the order, so the same seed always writes the same files, and every phase is
// proved by the level checker before it is written. The levels players already have are
// kept as shipped (read back, never drawn again), so a saved level index goes on meaning the
// same level; the levels after them never show a denied word, use each word only a few
// times and never ask for the same words as another phase.
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <string>

#include "game/CoreGameplay/LevelSystems/Validation/WordList.h"
#include "game/Data/LevelData.h"
#include "game/Data/LevelDataLoader.h"
#include "game/Data/TimeLimitedLevelsData.h"
#include "game/Level/LevelContentLoader.h"
#include "game/Level/LevelOrderContainer.h"
#include "tools/levelcheck/LevelContentChecker.h"
#include "tools/levelcheck/StagingPageCounter.h"
#include "tools/levelgen/CrosswordBuilder.h"
#include "tools/levelgen/DeniedWordList.h"
#include "tools/levelgen/LevelJsonWriter.h"
#include "tools/levelgen/LevelPlanner.h"
#include "tools/levelgen/PhaseGenerator.h"
#include "tools/levelgen/WordUsage.h"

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

std::vector<std::string> Without(std::vector<std::string> words, const std::set<std::string>& denied) {
    std::erase_if(words, [&](const std::string& word) { return denied.count(word) != 0; });
    return words;
}

// A phase's answers in a fixed order, to tell two phases that ask for the same words.
std::vector<std::string> Answers(const korvel::Plovets::Data::PhaseDatum& phase) {
    auto words = phase.phaseWords;
    std::sort(words.begin(), words.end());
    return words;
}

constexpr int kFreshAttempts = 600;

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path assets = PLOVETS_DEFAULT_ASSETS_DIR;
    std::filesystem::path deniedFile = PLOVETS_LEVELGEN_DATA_DIR "/denied-words.txt";
    std::uint32_t seed = 20261227;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--assets" && i + 1 < argc) {
            assets = argv[++i];
        } else if (arg == "--seed" && i + 1 < argc) {
            seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        } else if (arg == "--denied" && i + 1 < argc) {
            deniedFile = argv[++i];
        } else {
            std::cerr << "usage: levelgen [--assets DIR] [--seed N] [--denied FILE]\n";
            return 2;
        }
    }
    try {
        const auto all = WordList::FromFile(assets / "Words.txt");
        const CrosswordBuilder builder(
            Without(CommonWords(assets, all), DeniedWordList::ReadFile(deniedFile)));
        const LevelContentChecker checker(
            all, plovets::tools::StagingPageCounter::ReadShippedLayout(assets));
        const PhaseGenerator generator(builder, checker);

        const auto levels = assets / "Levels";
        const auto standard = levels / "Standard";
        const auto plans = LevelPlanner::Plans();
        // The released levels and their clocks, read before anything is written.
        std::vector<korvel::Plovets::Data::LevelDatum> released;
        for (int l = 0; l < LevelPlanner::kReleasedLevels; ++l) {
            const auto file = standard / (plans[static_cast<std::size_t>(l)].levelName + ".json");
            if (!std::filesystem::exists(file)) {
                throw std::runtime_error(file.generic_string() +
                                         ": a released level is missing; the levels players "
                                         "already have are kept, never drawn again");
            }
            released.push_back(korvel::Plovets::Data::LevelDataLoader::LoadLevelDatum(file));
        }
        const auto shippedClocks = korvel::Plovets::Data::LevelDataLoader::LoadTimeLimitedLevelsData(
            levels / "TimeLimitedLevelsData.json");
        std::set<std::string> releasedNames;
        for (const auto& level : released) {
            releasedNames.insert(level.levelName);
        }
        for (const auto& old : std::filesystem::directory_iterator(standard)) {
            if (old.path().extension() == ".json" &&
                releasedNames.count(old.path().stem().string()) == 0) {
                std::filesystem::remove(old.path());
            }
        }

        korvel::Plovets::Data::TimeLimitedLevelsData table;
        for (const auto& entry : shippedClocks.levelTimeData.LevelTimeDataArray) {
            if (releasedNames.count(entry.levelName) != 0) {
                table.levelTimeData.LevelTimeDataArray.push_back(entry);
            }
        }
        korvel::Plovets::Level::LevelOrderContainer order;
        int timed = 0, locked = 0, phases = 0;
        std::set<std::string> usedInGame;
        WordUsage usage;
        std::set<std::vector<std::string>> answerSets;
        for (const auto& level : released) {
            bool hasKeys = false;
            for (const auto& phase : level.phaseData) {
                for (const auto& word : phase.phaseWords) {
                    usedInGame.insert(word);
                }
                usage.Record(phase.phaseWords);
                answerSets.insert(Answers(phase));
                hasKeys = hasKeys || !phase.lockKeysArray.empty();
            }
            locked += hasKeys ? 1 : 0;
            phases += static_cast<int>(level.phaseData.size());
            order.levelNamesInOrder.push_back(level.levelName);
        }
        timed += static_cast<int>(table.levelTimeData.LevelTimeDataArray.size());
        for (std::size_t l = released.size(); l < plans.size(); ++l) {
            const auto& plan = plans[l];
            std::mt19937 rng(seed + static_cast<std::uint32_t>(l) * 7919u);
            korvel::Plovets::Data::LevelDatum level;
            level.levelName = plan.levelName;
            std::set<std::string> usedInLevel;
            int pieces = 0, keys = 0;
            for (const auto& phasePlan : plan.phases) {
                // Fresh words where the common list allows, else none of this level's nor any
                // word met too often already; where the letters will not tile, a few more
                // obstacle squares, and at last one key fewer.
                std::optional<korvel::Plovets::Data::PhaseDatum> phase;
                const auto worn =
                    usage.UsedAtLeast(LevelContentChecker::kMaxWordUses, usedInLevel);
                for (int relax = 0; relax < 6 && !phase; ++relax) {
                    auto relaxed = phasePlan;
                    relaxed.obstacleSquares += std::min(relax, 3);
                    relaxed.extraFixed += std::min(relax, 3) / 2;
                    if (relax >= 4 && relaxed.keys > 0) {
                        relaxed.keys = std::max(0, relaxed.keys - (relax - 3));
                    }
                    // Once the common list runs short of fresh words most boards repeat
                    // one, so later levels spend fewer tries on fresh words alone.
                    phase = generator.Generate(relaxed, usedInGame, rng, kFreshAttempts);
                    if (!phase) {
                        phase = generator.Generate(relaxed, worn, rng);
                    }
                    // Never the same answers as an earlier phase: that is the same puzzle.
                    if (phase && answerSets.count(Answers(*phase)) != 0) {
                        phase.reset();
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
                usage.Record(phase->phaseWords);
                answerSets.insert(Answers(*phase));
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
