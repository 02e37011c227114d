// Page counting and duplicate-piece checks of the level data.
#include "game/Infrastructure/LevelAnalyzer/LevelAnalyzerTools.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <memory>

#include "engine/core/Resources.h"
#include "game/CoreGameplay/LevelSystems/Blocks/Plovet.h"
#include "game/CoreGameplay/LevelSystems/Blocks/ResourceLoader.h"
#include "game/CoreGameplay/LevelSystems/Staging/StagingAreaConstructorFactory.h"

namespace korvel::Plovets::Infrastructure::LevelAnalyzer {

namespace Staging = CoreGameplay::LevelSystems::Staging;
using CoreGameplay::Systems::LevelManagers::LevelManagerParameters;

// Checks level data by laying out each phase with the game's own staging code and comparing its
// pieces. For each phase, AnalyseLevel gets a page count from GetPhasePageCount, writes a coloured
// line and lets AnalyzeBlocks add duplicate warnings to the same list. Lines are appended, so one
// list can collect several levels. The returned numbers are zero-based indices of phases that need
// more than one page, and the list is empty when no phase does.
std::vector<int> LevelAnalyzerTools::AnalyseLevel(
    const Data::LevelDatum& level, std::vector<ResultLine>& result, int dataIndex,
    const Level::LevelOrderContainer& levelOrder, const LevelManagerParameters& parameters,
    const std::function<void(engine::GameObject&)>& destroy) {
    const auto& names = levelOrder.levelNamesInOrder;
    const auto found = std::find(names.begin(), names.end(), level.levelName);
    const bool inOrder = found != names.end();
    // The index is zero-based, and a name listed twice shows its first position only.
    const std::string where =
        inOrder ? fmt::format("Index: {}", found - names.begin()) : "Not present on the level order.";
    result.emplace_back(inOrder ? engine::Color::white() : engine::Color::yellow(),
                        fmt::format("{}. Level: {} -{}-", dataIndex, level.levelName, where));

    std::vector<int> overflowing;
    for (std::size_t i = 0; i < level.phaseData.size(); ++i) {
        const int phaseIndex = static_cast<int>(i);
        const Data::PhaseDatum& phase = level.phaseData[i];
        const int pages = GetPhasePageCount(phase, parameters, destroy);
        result.emplace_back(pages < 2 ? Cyan : engine::Color::red(),
                            fmt::format("\tPhase {} Page Count:{}", phaseIndex, pages));
        if (pages > 1)
            overflowing.push_back(phaseIndex);
        AnalyzeBlocks(phase, phaseIndex, result);
    }
    result.emplace_back(engine::Color::white(), "-------");
    return overflowing;
}

float LevelAnalyzerTools::GridCellLength(int width, int height, float minCellLength,
                                         float maxCellLength) {
    // The tighter direction decides: 8 columns by 4 rows gives min(0.81, 0.68) = 0.68 before
    // clamping. Raising the counts to at least 1 avoids dividing by zero for an empty grid. The
    // minimum length must not exceed the maximum, as std::clamp requires.
    const float length = std::min(6.48f / static_cast<float>(std::max(width, 1)),
                                  2.72f / static_cast<float>(std::max(height, 1)));
    return std::clamp(length, minCellLength, maxCellLength);
}

// Builds the phase's pieces as temporary scene objects, runs the staging layout over them and
// counts the page positions it returns. The result therefore follows any change in the layout
// code.
int LevelAnalyzerTools::GetPhasePageCount(const Data::PhaseDatum& phase,
                                          const LevelManagerParameters& parameters,
                                          const std::function<void(engine::GameObject&)>& destroy) {
    const auto& stage = parameters.stageControllerSettings;
    const auto& grid = stage.gridControllerLevelSettings;
    const auto& pieces = stage.plovetControllerSettings;

    // The pieces are built from the game's own templates, registered with the level scene.
    if (!engine::Resources::HasTemplate(CoreGameplay::LevelSystems::Blocks::ResourceLoader::BlockPiece))
        CoreGameplay::LevelSystems::Blocks::ResourceLoader::RegisterTemplates();
    // Everything built below hangs under this object, directly or through the pages object, so it
    // is the only one handed over for destruction at the end.
    engine::GameObject& root = engine::GameObject::Create("Level Analyzer Phase");
    engine::GameObject& pages = engine::GameObject::Create("Plovet Pages", &root.transform());
    engine::GameObject& cellZone =
        engine::GameObject::Create("Plovet Cell Zone", &pages.transform());

    const auto& rows = phase.phaseGridData.rowDataArray;
    // The first row sets the width, so the grid's rows are taken to be equally long.
    const int width = rows.empty() ? 0 : static_cast<int>(rows[0].rowGridElements.size());
    const int height = static_cast<int>(rows.size());
    const float cellLength = GridCellLength(width, height, grid.minCellLength, grid.maxCellLength);

    std::vector<engine::Handle<CoreGameplay::LevelSystems::Blocks::Plovet>> plovets;
    for (std::size_t i = 0; i < phase.blockDataArray.size(); ++i) {
        engine::GameObject& object =
            engine::GameObject::Create(fmt::format("Plovet {}", i), &root.transform());
        auto& plovet = object.AddComponent<CoreGameplay::LevelSystems::Blocks::Plovet>();
        plovet.Initialize(pieces.plovetSettings, phase.blockDataArray[i], {});
        plovets.emplace_back(&plovet);
    }

    // A phase's own settings replace the shared ones as a whole, except that an empty row size
    // override is filled from the shared settings.
    Data::PlovetSpawnAreaSettings chosen = pieces.pvSpawnAreaSettings;
    if (phase.usesCustomSpawnAreaSettings) {
        chosen = phase.spawnAreaSettings;
        if (chosen.rowSizeOverride.empty())
            chosen.rowSizeOverride = pieces.pvSpawnAreaSettings.rowSizeOverride;
    }
    // The kind of layout follows the shared settings even when the phase brings its own, which
    // only reach Build.
    auto layout = Staging::StagingAreaConstructorFactory::Get(
        pieces.pvSpawnAreaSettings.stagingTileType);
    // These borders do not come from the running play area, so the count does not depend on its
    // current size.
    CoreGameplay::AreaBorders area;
    area.leftPos = AreaLeft;
    area.rightPos = AreaRight;
    area.topPos = AreaTop;
    area.bottomPos = AreaBottom;
    const auto pagePositions =
        layout->Build(plovets, chosen, area, cellZone.transform(), pages.transform(), cellLength,
                      engine::Vector2(grid.minCellLength, grid.maxCellLength));
    // The caller's function replaces the engine's destroy call; it does not run in addition to it.
    // The page positions are held in a local copy, so they can still be counted after the
    // teardown.
    if (destroy) {
        destroy(root);
    } else {
        engine::Object::Destroy(root);
    }
    return static_cast<int>(pagePositions.size());
}

// Gives width first, then height, with the longest row as the width: rows of 2 and 3 cells give
// {3, 2}, and a block without rows gives {0, 0}.
std::pair<int, int> LevelAnalyzerTools::BlockSize(const Data::BlockData& block) {
    int widest = 0;
    for (const Data::RowData& row : block.rowDataArray)
        widest = std::max(widest, static_cast<int>(row.rowGridElements.size()));
    return {widest, static_cast<int>(block.rowDataArray.size())};
}

// Walks the cells of a only and matches them in place, with no rotation tried. Cells that only b
// has are not looked at, so the grouping by size in AnalyzeBlocks matters.
bool LevelAnalyzerTools::AreBlocksEqual(const Data::BlockData& a, const Data::BlockData& b) {
    for (std::size_t y = 0; y < a.rowDataArray.size(); ++y) {
        const auto& row = a.rowDataArray[y].rowGridElements;
        for (std::size_t x = 0; x < row.size(); ++x) {
            if (y >= b.rowDataArray.size() || row[x] != b.At(static_cast<int>(x), static_cast<int>(y)))
                return false;
        }
    }
    return true;
}

void LevelAnalyzerTools::AnalyzeBlocks(const Data::PhaseDatum& phase, int phaseIndex,
                                       std::vector<ResultLine>& result) {
    std::map<std::pair<int, int>, std::vector<const Data::BlockData*>> groups;
    // The map sorts by size, so this list keeps the sizes in the order the level data first shows
    // them, and warnings follow that order.
    std::vector<std::pair<int, int>> order;
    for (const Data::BlockData& block : phase.blockDataArray) {
        const auto size = BlockSize(block);
        // Indexing creates an empty group for a new size, so the test must come before the piece
        // is added.
        if (groups[size].empty())
            order.push_back(size);
        groups[size].push_back(&block);
    }
    for (const auto& size : order) {
        const auto& group = groups[size];
        bool duplicate = false;
        // Each pair is compared once, and both loops end at the first match. A size therefore gets
        // at most one warning, however many copies it holds.
        for (std::size_t i = 0; i < group.size() && !duplicate; ++i) {
            for (std::size_t j = i + 1; j < group.size() && !duplicate; ++j)
                duplicate = AreBlocksEqual(*group[i], *group[j]);
        }
        if (duplicate) {
            result.emplace_back(engine::Color::red(),
                                fmt::format("\tPhase {} duplicate blocks detected. (BlockSize:{}x{})",
                                            phaseIndex, size.first, size.second));
        }
    }
}

}  // namespace korvel::Plovets::Infrastructure::LevelAnalyzer
