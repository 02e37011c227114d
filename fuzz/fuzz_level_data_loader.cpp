// Feeds arbitrary bytes to the level loader: it must either read a level or raise its own
// error, never crash or accept a level that breaks the records' invariants.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "game/CoreGameplay/LevelSystems/Validation/ElementGrid.h"
#include "game/CoreGameplay/LevelSystems/Validation/WordRunScanner.h"
#include "game/Data/LevelDataException.h"
#include "game/Data/LevelDataLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace korvel::Plovets;
    const auto document =
        nlohmann::json::parse(std::string(reinterpret_cast<const char*>(data), size), nullptr,
                              /*allow_exceptions=*/false);
    if (document.is_discarded()) {
        return 0;
    }
    try {
        const auto level = Data::LevelDataLoader::ParseLevelDatum(document, "fuzz.json");
        for (const auto& phase : level.phaseData) {
            if (phase.phaseGridData.Height() == 0 || phase.phaseGridData.Width() == 0) {
                std::abort();
            }
            for (const auto& block : phase.blockDataArray) {
                if (block.correctPositions.empty()) {
                    std::abort();
                }
            }
            const auto grid =
                CoreGameplay::LevelSystems::Validation::ElementGrid::FromLevelGridData(
                    phase.phaseGridData);
            CoreGameplay::LevelSystems::Validation::WordRunScanner::FindClosedRuns(grid);
        }
    } catch (const Data::LevelDataException&) {
    }
    return 0;
}
