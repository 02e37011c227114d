// The difficulty curve follows the level order, shows what each level asks for and draws a
// chart whose bars stand where their levels are.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/Level/LevelContentLoader.h"
#include "tools/levelcheck/DifficultyCurve.h"
#include "tools/levelcheck/PlotCanvas.h"

namespace {

using plovets::tools::CurveRow;
using plovets::tools::DifficultyCurve;

const std::filesystem::path kFixtures = std::filesystem::path(PLOVETS_TEST_DATA_DIR) / "levelcheck";

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(DifficultyCurveTest, OneRowPerLevelOfTheOrderInPlayOrder) {
    korvel::Plovets::Level::PlovetsWorldParameters world;
    korvel::Plovets::Level::LevelContentLoader::Load(kFixtures / "good" / "Levels", world);
    // The order, not the data, decides: played backwards, and a name without data.
    world.standardLevelOrderContainer.levelNamesInOrder = {"Check_Second", "Check_Good",
                                                           "Nowhere"};
    const auto rows = DifficultyCurve::Rows(world);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].level, "Check_Second");
    EXPECT_TRUE(rows[0].tutorial) << "the fixture plays one tutorial level";
    EXPECT_EQ(rows[0].timeLimit, 60);
    EXPECT_EQ(rows[1].number, 2);
    EXPECT_FALSE(rows[1].tutorial);
    EXPECT_EQ(rows[1].timeLimit, 0) << "no clock entry: untimed";
    EXPECT_EQ(rows[1].phases, 1);
    EXPECT_EQ(rows[1].pieces, 2);
    EXPECT_EQ(rows[1].words, 3);
    EXPECT_EQ(rows[1].gridWidth, 3);
    EXPECT_EQ(rows[1].gridHeight, 3);
    EXPECT_EQ(rows[2].pieces, 0);

    const auto lines = Lines(DifficultyCurve::Table(rows));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "number\tlevel\tdifficulty\tphases\tpieces\twords\tgrid\tkeys\ttime");
    EXPECT_EQ(lines[1], "1\tCheck_Second\tTUTORIAL\t1\t2\t3\t3x3\t0\t60s");
    EXPECT_EQ(lines[2], "2\tCheck_Good\tEASY\t1\t2\t3\t3x3\t0\t-");
    EXPECT_EQ(lines[3], "3\tNowhere\t-\t0\t0\t0\t0x0\t0\t-");
}

// A long ladder draws one bar per level: a taller one for more pieces, coloured by the level's
// difficulty, and a clock bar only for timed levels.
TEST(DifficultyCurveTest, ThePlotDrawsEachLevelsBarsInItsPlace) {
    using korvel::Plovets::Data::LevelDifficulty;
    std::vector<CurveRow> rows;
    for (int n = 1; n <= 300; ++n) {
        CurveRow row;
        row.number = n;
        row.level = "L" + std::to_string(n);
        row.difficulty = n == 150 ? LevelDifficulty::VeryHard : LevelDifficulty::Easy;
        row.phases = 1;
        row.pieces = n == 150 ? 12 : 3;
        row.words = 4;
        row.gridWidth = 6;
        row.timeLimit = n == 150 ? 120 : 0;
        rows.push_back(row);
    }
    const auto plot = DifficultyCurve::Plot(rows);
    const auto pixelsOf = [&](int number, plovets::tools::PlotColour colour) {
        int count = 0;
        for (int y = 0; y < plot.Height(); ++y) {
            const auto pixel = plot.At(DifficultyCurve::BarX(number), y);
            count += pixel.r == colour.r && pixel.g == colour.g && pixel.b == colour.b ? 1 : 0;
        }
        return count;
    };
    const plovets::tools::PlotColour veryHard{196, 60, 52}, easy{92, 160, 92};
    EXPECT_EQ(pixelsOf(149, veryHard), 0);
    EXPECT_GT(pixelsOf(150, veryHard), pixelsOf(149, easy))
        << "four times the pieces and a clock the others lack";
    EXPECT_EQ(pixelsOf(150, easy), 0);
    EXPECT_GT(pixelsOf(300, easy), 0) << "the last level has its bars too";

    const auto file = std::filesystem::path(testing::TempDir()) / "plovets-curve-test.png";
    std::filesystem::remove(file);
    ASSERT_TRUE(DifficultyCurve::WritePlot(rows, file));
    std::ifstream in(file, std::ios::binary);
    std::string head(8, '\0');
    in.read(head.data(), 8);
    EXPECT_EQ(head, "\x89PNG\r\n\x1a\n");

    ASSERT_FALSE(DifficultyCurve::WritePlot(rows, std::filesystem::path(testing::TempDir()) /
                                                      "no-such-folder" / "curve.png"));
}

TEST(PlotCanvasTest, FillsInsideThePictureAndWritesLettersAsPixels) {
    plovets::tools::PlotCanvas canvas(20, 10, {255, 255, 255});
    canvas.Fill(-5, -5, 8, 8, {10, 20, 30});  // partly outside: only the inside is drawn
    EXPECT_EQ(canvas.At(2, 2).g, 20);
    EXPECT_EQ(canvas.At(3, 3).g, 255);
    canvas.Text(10, 0, "I", {0, 0, 0}, 1);
    // The I: a bar of three on top and at the bottom, one pixel down the middle.
    EXPECT_EQ(canvas.At(10, 0).r, 0);
    EXPECT_EQ(canvas.At(12, 0).r, 0);
    EXPECT_EQ(canvas.At(11, 2).r, 0);
    EXPECT_EQ(canvas.At(10, 2).r, 255);
    EXPECT_EQ(plovets::tools::PlotCanvas::TextWidth("AB", 2), 14);
}

}  // namespace
