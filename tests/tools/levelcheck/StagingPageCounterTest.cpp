// Page counts of the staging layout the checker holds phases to: the game's own plan on the
// settings file the game reads.
#include <gtest/gtest.h>

#include <vector>

#include "game/CoreGameplay/LevelSystems/Staging/PlovetController.h"
#include "tools/levelcheck/StagingPageCounter.h"

namespace {

using korvel::Plovets::Data::BlockData;
using korvel::Plovets::Data::GridElement;
using korvel::Plovets::Data::PhaseDatum;
using korvel::Plovets::Data::SortType;
using korvel::Plovets::Data::StagingTileType;
using plovets::tools::StagingLayout;
using plovets::tools::StagingPageCounter;

BlockData Piece(int width, int height) {
    BlockData block;
    block.rowDataArray.resize(static_cast<std::size_t>(height));
    for (auto& row : block.rowDataArray) {
        row.rowGridElements.assign(static_cast<std::size_t>(width), GridElement::A);
    }
    block.correctPositions = {{0, 0}};
    return block;
}

// A band 6 wide and 2 high with cells of 0.5 to 1.2.
StagingLayout Band(StagingTileType type) {
    StagingLayout layout;
    layout.settings.stagingTileType = type;
    layout.settings.sortType = SortType::None;
    layout.settings.rowCount = 2;
    layout.settings.columnCount = 3;
    layout.settings.stagingBlockSizeRatioToMaxGridSize = 1.0f;
    layout.borders = {-3.0f, 3.0f, 1.0f, -1.0f};
    layout.gridCellSizeLimits = {0.5f, 1.2f};
    return layout;
}

TEST(StagingPageCounter, SquareLayoutFillsRowsByColumns) {
    const auto layout = Band(StagingTileType::Square);
    EXPECT_EQ(StagingPageCounter::CountPages(std::vector<BlockData>(6, Piece(2, 2)), layout), 1);
    EXPECT_EQ(StagingPageCounter::CountPages(std::vector<BlockData>(7, Piece(2, 2)), layout), 2);
    EXPECT_EQ(StagingPageCounter::CountPages(std::vector<BlockData>{}, layout), 0);
}

TEST(StagingPageCounter, PackingOpensAPageWhenTheRowsAreFull) {
    // Rows are 6 wide and 1 high: a 4x1 piece takes most of a row, so two fit on a page and
    // the third opens a second one.
    const auto layout = Band(StagingTileType::ElasticWidth);
    EXPECT_EQ(StagingPageCounter::CountPages(std::vector<BlockData>(2, Piece(4, 1)), layout), 1);
    EXPECT_EQ(StagingPageCounter::CountPages(std::vector<BlockData>(3, Piece(4, 1)), layout), 2);
}

TEST(StagingPageCounter, TheShippedLayoutIsTheGamesSettingsFile) {
    const auto layout = StagingPageCounter::ReadShippedLayout(PLOVETS_DEFAULT_ASSETS_DIR);
    EXPECT_EQ(layout.settings.stagingTileType, StagingTileType::ElasticWidth);
    EXPECT_EQ(layout.settings.rowCount, 2);
    // The band below the grid of the 9:16 view, inside the view.
    EXPECT_GT(layout.borders.leftPos, -4.5f);
    EXPECT_LT(layout.borders.rightPos, 4.5f);
    EXPECT_LT(layout.borders.topPos, 0.0f);
    EXPECT_GT(layout.borders.bottomPos, -8.0f);
    const std::vector<BlockData> pieces = {Piece(4, 1), Piece(3, 2), Piece(3, 2),
                                           Piece(2, 3), Piece(2, 2), Piece(1, 4)};
    EXPECT_EQ(StagingPageCounter::CountPages(pieces, layout), 1);
    EXPECT_GT(StagingPageCounter::CountPages(std::vector<BlockData>(16, Piece(4, 1)), layout), 1);
}

TEST(StagingPageCounter, APhaseWithItsOwnSettingsIsCountedWithThemInTheGlobalLayoutKind) {
    auto layout = Band(StagingTileType::Square);
    PhaseDatum phase;
    phase.blockDataArray = std::vector<BlockData>(4, Piece(1, 1));
    EXPECT_EQ(StagingPageCounter::CountPages(phase, layout), 1);
    phase.usesCustomSpawnAreaSettings = true;
    phase.spawnAreaSettings = layout.settings;
    phase.spawnAreaSettings.rowCount = 1;
    phase.spawnAreaSettings.columnCount = 1;
    phase.spawnAreaSettings.stagingTileType = StagingTileType::ElasticWidth;
    EXPECT_EQ(StagingPageCounter::CountPages(phase, layout), 4) << "one square cell a page";
}

}  // namespace
