// Page counts of the staging layouts the checker holds phases to.
#include <gtest/gtest.h>

#include <vector>

#include "tools/levelcheck/StagingPageCounter.h"

namespace {

using korvel::Plovets::Data::BlockData;
using korvel::Plovets::Data::GridElement;
using korvel::Plovets::Data::PlovetSpawnAreaSettings;
using korvel::Plovets::Data::SortType;
using korvel::Plovets::Data::StagingTileType;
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

TEST(StagingPageCounter, SquareLayoutFillsRowsByColumns) {
    PlovetSpawnAreaSettings settings;
    settings.stagingTileType = StagingTileType::Square;
    settings.rowCount = 2;
    settings.columnCount = 3;
    EXPECT_EQ(StagingPageCounter::CountPages(std::vector<BlockData>(6, Piece(2, 2)), settings), 1);
    EXPECT_EQ(StagingPageCounter::CountPages(std::vector<BlockData>(7, Piece(2, 2)), settings), 2);
    EXPECT_EQ(StagingPageCounter::CountPages({}, settings), 0);
}

TEST(StagingPageCounter, PackingOpensAPageWhenTheRowsAreFull) {
    PlovetSpawnAreaSettings settings;
    settings.stagingTileType = StagingTileType::ElasticWidth;
    settings.sortType = SortType::None;
    settings.rowCount = 2;
    settings.columnSpacing = 0.0f;
    settings.stagingBlockSizeRatioToMaxGridSize = 1.0f;  // cells up to 1.2 wide
    // Rows are 6.48 wide and 1.36 high: a 4x1 piece is scaled to 1.2 per cell, 4.8 wide,
    // so one fits per row and the third opens a second page.
    EXPECT_EQ(StagingPageCounter::CountPages(std::vector<BlockData>(2, Piece(4, 1)), settings), 1);
    EXPECT_EQ(StagingPageCounter::CountPages(std::vector<BlockData>(3, Piece(4, 1)), settings), 2);
    // A piece wider than a whole row closes the empty row and takes the next one.
    EXPECT_EQ(StagingPageCounter::CountPages({Piece(7, 1)}, settings), 1);
    EXPECT_EQ(StagingPageCounter::CountPages({Piece(7, 1), Piece(7, 1)}, settings), 2);
}

TEST(StagingPageCounter, ShippedSettingsHoldEightMixedTetrominoes) {
    std::vector<BlockData> pieces = {Piece(4, 1), Piece(3, 2), Piece(3, 2), Piece(2, 3),
                                     Piece(2, 3), Piece(2, 3), Piece(2, 2), Piece(1, 4)};
    const auto settings = StagingPageCounter::ShippedSettings();
    EXPECT_EQ(StagingPageCounter::CountPages(pieces, settings), 1);
    // Lying flat, the same eight no longer fit: the checker then asks for fewer pieces.
    pieces = std::vector<BlockData>(8, Piece(4, 1));
    EXPECT_EQ(StagingPageCounter::CountPages(pieces, settings), 2);
}

}  // namespace
