// levelcheck ASSETS_DIR [--curve FILE] [--plot FILE.png]: proves every shipped level can be
// played and won (exit 1 on a fault), and on request writes the difficulty curve of the
// level order: a table (FILE, or "-" for standard output) and a chart.
#include <algorithm>
#include <exception>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "game/CoreGameplay/LevelSystems/Validation/WordList.h"
#include "game/Data/LevelDataException.h"
#include "game/Level/LevelContentLoader.h"
#include "tools/levelcheck/DifficultyCurve.h"
#include "tools/levelcheck/LevelContentChecker.h"

namespace {

// Writes the table and the chart asked for; false (with a message) when one cannot be.
bool WriteCurve(const std::filesystem::path& assets, const std::optional<std::string>& table,
                const std::optional<std::string>& plot) {
    korvel::Plovets::Level::PlovetsWorldParameters world;
    korvel::Plovets::Level::LevelContentLoader::Load(assets / "Levels", world);
    const auto rows = plovets::tools::DifficultyCurve::Rows(world);
    if (table) {
        const auto text = plovets::tools::DifficultyCurve::Table(rows);
        if (*table == "-") {
            std::cout << text;
        } else if (!(std::ofstream(*table) << text)) {
            std::cerr << "levelcheck: " << *table << ": cannot be written\n";
            return false;
        }
    }
    if (plot && !plovets::tools::DifficultyCurve::WritePlot(rows, *plot)) {
        std::cerr << "levelcheck: " << *plot << ": cannot be written\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<std::filesystem::path> assetsArg;
    std::optional<std::string> table, plot;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--curve" && i + 1 < argc) {
            table = argv[++i];
        } else if (arg == "--plot" && i + 1 < argc) {
            plot = argv[++i];
        } else if (!assetsArg && !arg.starts_with("--")) {
            assetsArg = arg;
        } else {
            assetsArg.reset();
            break;
        }
    }
    if (!assetsArg) {
        std::cerr << "usage: levelcheck ASSETS_DIR [--curve FILE|-] [--plot FILE.png]\n";
        return 2;
    }
    try {
        const std::filesystem::path assets = *assetsArg;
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
        // The curve is written for faulty levels too, so the faults can be seen in it; only
        // levels that do not load have no curve.
        const bool loads = std::none_of(findings.begin(), findings.end(),
                                        [](const auto& finding) { return finding.rule == "loads"; });
        const bool curveWritten = (table || plot) && loads ? WriteCurve(assets, table, plot) : true;
        if (!findings.empty()) {
            std::cerr << "levelcheck: " << findings.size() << " fault(s)\n";
            return 1;
        }
        if (!curveWritten) {
            return 1;
        }
        // Beside a table on standard output the verdict goes to the error stream.
        (table == "-" ? std::cerr : std::cout)
            << "levelcheck: every level of " << assets.generic_string() << " is sound\n";
        return 0;
    } catch (const korvel::Plovets::Data::LevelDataException& error) {
        std::cerr << "levelcheck: " << error.what() << "\n";
        return 1;
    } catch (const std::exception& error) {
        std::cerr << "levelcheck: " << error.what() << "\n";
        return 1;
    }
}
