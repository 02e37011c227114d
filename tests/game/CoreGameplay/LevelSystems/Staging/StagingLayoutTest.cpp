// Staging layouts: piece order for packing, the square cells' pages, greedy packing into rows
// and pages with row overrides, row centring, and the constant-width band on narrow screens.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "commons/Exceptions/ArgumentException.h"
#include "game/CoreGameplay/LevelSystems/Staging/AdaptiveWidthStagingConstructor.h"
#include "game/CoreGameplay/LevelSystems/Staging/BlockComparator.h"
#include "game/CoreGameplay/LevelSystems/Staging/ConstantWidthStagingConstructor.h"
#include "game/CoreGameplay/LevelSystems/Staging/SquareCellStagingConstructor.h"

namespace {

using engine::Vector3;
using korvel::Commons::ArgumentOutOfRangeException;
using korvel::Plovets::CoreGameplay::AreaBorders;
using korvel::Plovets::Data::PlovetSpawnAreaSettings;
using korvel::Plovets::Data::RowSizeOverride;
using korvel::Plovets::Data::SortType;
using namespace korvel::Plovets::CoreGameplay::LevelSystems::Staging;
using ::testing::ElementsAre;

// The tests feed piece sizes, area settings and borders to the staging code and compare the
// resulting plans with numbers worked out by hand. They go from the sort order through the fixed
// grid of square cells to the packing of rows into pages, first through Pack and the row helpers
// alone and then through a whole Plan. A last test checks how the constant-width band scales.
// PageCount is shared by the whole constructor class and reflects the latest Plan, so it has to be
// read before the next one is made.
std::vector<int> Heights(const std::vector<PieceSize>& pieces) {
    std::vector<int> heights;
    for (const PieceSize& piece : pieces)
        heights.push_back(piece.height);
    return heights;
}

std::vector<int> Widths(const std::vector<PieceSize>& pieces) {
    std::vector<int> widths;
    for (const PieceSize& piece : pieces)
        widths.push_back(piece.width);
    return widths;
}

TEST(BlockComparatorTest, SortsBySizeAndLetsTheFavouredKeyDecide) {
    // Width comes first, then height. The areas are 2, 3, 6 and 1, so ascending area gives the
    // widths 1, 2, 1, 3.
    const std::vector<PieceSize> pieces = {{2, 1}, {1, 3}, {3, 2}, {1, 1}};
    struct Case {
        SortType type;
        std::vector<int> widths;
    };
    // The 2x1 and 1x1 pieces tie on rows and keep their given order both ascending and descending.
    // Favouring width changes the ascending area order: the 1x3 piece now comes before the 2x1
    // one, although its area is larger.
    const Case cases[] = {
        {SortType::None, {2, 1, 3, 1}},
        {SortType::AreaAscending, {1, 2, 1, 3}},
        {SortType::AreaDescending, {3, 1, 2, 1}},
        {SortType::RowsAscending, {2, 1, 3, 1}},
        {SortType::RowsDescending, {1, 3, 2, 1}},
        {SortType::ColumnsAscending, {1, 1, 2, 3}},
        {SortType::ColumnsDescending, {3, 2, 1, 1}},
        {SortType::AreaAscendingFavorWidth, {1, 1, 2, 3}},
        {SortType::AreaDescendingFavorWidth, {3, 2, 1, 1}},
    };
    for (const Case& c : cases) {
        std::vector<PieceSize> sorted = pieces;
        BlockComparator::HandleSort(sorted, c.type);
        EXPECT_EQ(Widths(sorted), c.widths) << static_cast<int>(c.type);
    }

    // The areas are 1, 3 and 4, so area alone would give the heights 2, 3, 1. The expected 3, 2, 1
    // shows that height decides.
    std::vector<PieceSize> byHeight = {{1, 1}, {1, 3}, {2, 2}};
    BlockComparator::HandleSort(byHeight, SortType::AreaDescendingFavorHeight);
    EXPECT_THAT(Heights(byHeight), ElementsAre(3, 2, 1));

    std::vector<PieceSize> any = pieces;
    try {
        // A value the sort has no case for must raise an error naming the parameter, not leave the
        // pieces unsorted without notice.
        BlockComparator::HandleSort(any, static_cast<SortType>(11));
        FAIL() << "expected an error";
    } catch (const ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "sortType");
    }
}

TEST(SquareCellStagingTest, FillsPagesRowByRowInPhaseOrder) {
    PlovetSpawnAreaSettings settings;
    settings.rowCount = 2;
    settings.columnCount = 3;
    settings.columnSpacing = 0.3f;
    settings.rowSpacing = 0.2f;
    settings.areaOffsets.rightOffset = 5.0f;
    settings.stagingBlockSizeRatioToMaxGridSize = 0.7f;
    const AreaBorders borders{-3.0f, 3.0f, -2.0f, -6.0f};
    // Two rows of three cells hold six pieces, so the seventh has to open a second page.
    const std::vector<PieceSize> pieces(7, PieceSize{2, 2});

    const StagingPlan plan = SquareCellStagingConstructor::Plan(pieces, settings, borders);
    // One page's distance to the next, about 6.67, is more than the area's width of 6. The second
    // page's centre lies at plus this distance and its page position at minus it, so moving there
    // brings that page into the area.
    const float stride = 6.0f * 100.0f / 90.0f;
    EXPECT_EQ(SquareCellStagingConstructor::PageCount, 2);
    EXPECT_THAT(plan.pagePositions, ElementsAre(Vector3{0, 0, 0}, Vector3{-stride, 0, 0}));
    EXPECT_THAT(plan.pageCenters, ElementsAre(Vector3{0, -4, 0}, Vector3{stride, -4, 0}));
    ASSERT_EQ(plan.placements.size(), 7u);
    std::vector<int> pages;
    for (const StagingPlacement& placement : plan.placements)
        pages.push_back(placement.page);
    EXPECT_THAT(pages, ElementsAre(0, 0, 0, 0, 0, 0, 1));
    // Three cells and two gaps of 0.3 fill the width of 6, which makes a cell 1.8 wide and puts
    // the first centre at -3 + 0.9 = -2.1.
    EXPECT_EQ(plan.placements[0].center, (Vector3{-2.1f, -3.45f, 0.0f}));
    // Index 4 is the second row's middle cell. Its y is one cell height and one gap, 1.9 + 0.2 =
    // 2.1, below the first row's -3.45.
    EXPECT_EQ(plan.placements[4].center, (Vector3{0.0f, -5.55f, 0.0f}));
    // The seventh piece has the first cell's place moved by one page, and cell names start again
    // at 0 on every page.
    EXPECT_EQ(plan.placements[6].center, (Vector3{stride - 2.1f, -3.45f, 0.0f}));
    EXPECT_EQ(plan.placements[6].cellName, "Cell 0");
    EXPECT_FLOAT_EQ(plan.placements[6].cellWidth, 1.8f);
    EXPECT_FLOAT_EQ(plan.placements[6].cellHeight, 1.9f);
    EXPECT_FLOAT_EQ(plan.stagingSize, 0.7f);

    // An empty phase gets no pages here, and the shared page count drops back to 0 instead of
    // keeping the earlier 2.
    EXPECT_TRUE(SquareCellStagingConstructor::Plan({}, settings, borders).pagePositions.empty());
    EXPECT_EQ(SquareCellStagingConstructor::PageCount, 0);

    settings.columnCount = 0;
    EXPECT_THROW(SquareCellStagingConstructor::Plan(pieces, settings, borders),
                 ArgumentOutOfRangeException);
}

// Base values for the packing tests: a band 6 wide and 4 high with two rows, so each row is 2 high
// and a 2x2 piece fits at full size. The spacing cap of 10 is high enough not to matter until a
// test lowers it. Every test gets a fresh fixture and may change the settings freely.
class PackingTest : public ::testing::Test {
protected:
    PackingTest() {
        settings.stagingTileType = korvel::Plovets::Data::StagingTileType::ElasticWidth;
        settings.rowCount = 2;
        settings.columnSpacing = 0.25f;
        settings.stagingBlockSizeRatioToMaxGridSize = 1.0f;
        settings.maxColumnSpacingByGridCellWidth = 10.0f;
        band.width = 6.0f;
        band.height = 4.0f;
        band.topY = 0.0f;
        band.horizontalSpacing = 0.25f;
        band.cellLimit = 1.0f;
    }

    // The pieces of each row of each page, by phase index.
    static std::vector<std::vector<std::vector<int>>> Layout(
        const std::vector<AdaptiveWidthStagingConstructor::Page>& pages) {
        std::vector<std::vector<std::vector<int>>> result;
        for (const auto& page : pages) {
            auto& rows = result.emplace_back();
            for (const auto& row : page.rows) {
                auto& indices = rows.emplace_back();
                for (const auto& block : row.blocks)
                    indices.push_back(block.second);
            }
        }
        return result;
    }

    PlovetSpawnAreaSettings settings;
    AdaptiveWidthStagingConstructor::Band band;
    // The same area as the band, 6 wide and 4 high with its top at 0, for the tests that go
    // through Plan instead of calling Pack with a band.
    const AreaBorders borders{-3.0f, 3.0f, 0.0f, -4.0f};
};

TEST_F(PackingTest, RowsFillGreedilyAndTheRowAfterTheLastOpensAPage) {
    using Rows = std::vector<std::vector<int>>;
    // Two pieces and a gap take 4.25 of the 6; a third would need 6.5, so rows hold two. The fifth
    // piece finds both rows full and opens a page, which has just the one row it needs.
    const auto pages =
        AdaptiveWidthStagingConstructor::Pack(std::vector<PieceSize>(5, {2, 2}), settings, band);
    EXPECT_THAT(Layout(pages), ElementsAre(Rows{{0, 1}, {2, 3}}, Rows{{4}}));
    // The row's size sums the piece widths only, without the 0.25 gap.
    EXPECT_FLOAT_EQ(pages[0].rows[0].xSize, 4.0f);
    EXPECT_FLOAT_EQ(pages[0].rows[0].maxYSize, 2.0f);

    // Too wide for an empty row: the empty row closes and the piece goes into the next,
    // which it overfills, so the piece after it starts the next page.
    const auto wide = AdaptiveWidthStagingConstructor::Pack({{7, 1}, {1, 1}}, settings, band);
    EXPECT_THAT(Layout(wide), ElementsAre(Rows{{}, {0}}, Rows{{1}}));

    // No pieces: one empty page with one empty row.
    EXPECT_THAT(Layout(AdaptiveWidthStagingConstructor::Pack({}, settings, band)),
                ElementsAre(Rows{{}}));

    // Packing follows the sort; indices still name the phase's pieces.
    settings.sortType = SortType::AreaDescending;
    EXPECT_THAT(Layout(AdaptiveWidthStagingConstructor::Pack({{1, 1}, {2, 2}}, settings, band)),
                ElementsAre(Rows{{1, 0}}));
}

TEST_F(PackingTest, RowOverridesAdjustWidthHeightAndMiddle) {
    struct Case {
        const char* what;
        std::vector<RowSizeOverride> overrides;
        float firstRowHeight;
    };
    // The same default entry gives the base height of 2.0 when there are two of them but 1.0 when
    // it stands alone, so a row's height depends on the number of overrides as well as on its own
    // entry.
    const Case cases[] = {
        {"no overrides", {}, 2.0f},
        {"two default overrides", {{}, {}}, 2.0f},
        {"one override of a half", {{}}, 1.0f},
    };
    for (const Case& c : cases) {
        settings.rowSizeOverride = c.overrides;
        EXPECT_FLOAT_EQ(AdaptiveWidthStagingConstructor::RowHeight(settings, 2.0f, 0),
                        c.firstRowHeight)
            << c.what;
    }
    settings.rowSizeOverride = {{0.5f, 1.0f, 0.5f}};
    // A width of 4.5 around a middle of 0.75 spans -1.5 to 3: one side keeps half of its 3 units,
    // the other all of them, and the middle moves towards the wider side.
    EXPECT_FLOAT_EQ(AdaptiveWidthStagingConstructor::RowWidth(settings, 6.0f, 0), 4.5f);
    EXPECT_FLOAT_EQ(AdaptiveWidthStagingConstructor::RowMiddle(settings, 0, 6.0f, 0.0f), 0.75f);
    // Rows past the overrides keep the base values.
    EXPECT_FLOAT_EQ(AdaptiveWidthStagingConstructor::RowWidth(settings, 6.0f, 1), 6.0f);
    EXPECT_FLOAT_EQ(AdaptiveWidthStagingConstructor::RowMiddle(settings, 1, 6.0f, 0.0f), 0.0f);
}

TEST_F(PackingTest, RowsAreCentredWithTheirSpacingFromTheTop) {
    const StagingPlan plan = AdaptiveWidthStagingConstructor::Plan({{2, 2}, {2, 2}, {2, 2}},
                                                                   settings, borders, {0.5f, 1.0f});
    EXPECT_EQ(AdaptiveWidthStagingConstructor::PageCount, 1);
    ASSERT_EQ(plan.placements.size(), 3u);
    // Two pieces with spacing 0.25 around the middle, the lone third one at middle - 0.25/2.
    EXPECT_EQ(plan.placements[0].center, (Vector3{-1.125f, -1.0f, 0.0f}));
    // The row takes 2 + 0.25 + 2 = 4.25 and starts at -2.125, which puts the centres at -1.125 and
    // 1.125.
    EXPECT_EQ(plan.placements[1].center, (Vector3{1.125f, -1.0f, 0.0f}));
    EXPECT_EQ(plan.placements[2].center, (Vector3{-0.125f, -3.0f, 0.0f}));
    EXPECT_EQ(plan.placements[2].cellName, "(0,1)");
    EXPECT_FLOAT_EQ(plan.placements[2].spawnHeight, 2.0f);
    EXPECT_FLOAT_EQ(plan.stagingSize, 1.0f);

    // Elastic spacing spreads a row over its width, within the cap by the grid cell.
    settings.willUseElasticHorizontalSpacing = true;
    // The two pieces leave 4 units free, more than the cap of 1.5 cells of size 1.0, so the cap
    // sets the gap and the centres lie 1.0 + 1.5 apart.
    settings.maxColumnSpacingByGridCellWidth = 1.5f;
    const StagingPlan elastic =
        AdaptiveWidthStagingConstructor::Plan({{1, 1}, {1, 1}}, settings, borders, {0.5f, 1.0f});
    EXPECT_EQ(elastic.placements[1].center.x - elastic.placements[0].center.x, 1.0f + 1.5f);
}

TEST_F(PackingTest, ANarrowAreaShrinksTheConstantWidthBand) {
    settings.stagingTileType = korvel::Plovets::Data::StagingTileType::ConstantWidth;
    const AreaBorders narrow{-2.66f, 2.66f, 1.0f, -3.0f};
    const auto shrunk =
        ConstantWidthStagingConstructor::ConstantBand(settings, narrow, {0.5f, 1.0f});
    // The area is 5.32 wide against the standard 6.65, a factor of 0.8. Height, spacing and cell
    // limit shrink by the same factor: 4 to 3.2, 0.25 to 0.2 and 1 to 0.8.
    EXPECT_FLOAT_EQ(shrunk.width, 5.32f);
    EXPECT_FLOAT_EQ(shrunk.height, 3.2f);
    EXPECT_FLOAT_EQ(shrunk.horizontalSpacing, 0.2f);
    EXPECT_FLOAT_EQ(shrunk.cellLimit, 0.8f);
    // The 0.8 of lost height is split between top and bottom, so the top drops by 0.4 from 1.0 and
    // the band stays centred at y = -1.
    EXPECT_FLOAT_EQ(shrunk.topY, 0.6f);

    const AreaBorders wide{-4.0f, 4.0f, 1.0f, -3.0f};
    const auto standard =
        ConstantWidthStagingConstructor::ConstantBand(settings, wide, {0.5f, 1.0f});
    // An area 8 wide does not stretch the band: it stops at its standard width and keeps the full
    // height and cell limit.
    EXPECT_FLOAT_EQ(standard.width, 6.65f);
    EXPECT_FLOAT_EQ(standard.height, 4.0f);
    EXPECT_FLOAT_EQ(standard.cellLimit, 1.0f);
}

}  // namespace
