// levelcheck ASSETS_DIR: proves every shipped level can be played and won; exit 1 on a fault.
#include <exception>
#include <iostream>

#include "game/CoreGameplay/LevelSystems/Validation/WordList.h"
#include "tools/levelcheck/LevelContentChecker.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: levelcheck ASSETS_DIR\n";
        return 2;
    }
    try {
        const std::filesystem::path assets = argv[1];
        const auto words =
            korvel::Plovets::CoreGameplay::LevelSystems::Validation::WordList::FromFile(
                assets / "Words.txt");
        // The staging layout the game plays, from the same settings file the game reads.
        const plovets::tools::LevelContentChecker checker(
            words, plovets::tools::StagingPageCounter::ReadShippedLayout(assets));
        const auto findings = checker.CheckAssets(assets);
        for (const auto& finding : findings) {
            std::cerr << "levelcheck: " << finding.ToString() << "\n";
        }
        if (!findings.empty()) {
            std::cerr << "levelcheck: " << findings.size() << " fault(s)\n";
            return 1;
        }
        std::cout << "levelcheck: every level of " << assets.generic_string() << " is sound\n";
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "levelcheck: " << error.what() << "\n";
        return 1;
    }
}
