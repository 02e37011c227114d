// The difficulty curve of the level order, as a table and a chart.
#include "tools/levelcheck/DifficultyCurve.h"

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>

#include "game/Data/EnumConversionUtility.h"

namespace plovets::tools {

namespace {

using korvel::Plovets::Data::LevelDifficulty;

// The chart's frame: bar width and margins, in pixels.
constexpr int kBar = 2, kLeft = 56, kRight = 16, kTop = 40, kPanelHeight = 150, kGap = 34,
              kBottom = 60;

constexpr PlotColour kPaper{250, 247, 240};
constexpr PlotColour kInk{60, 52, 46};
constexpr PlotColour kGuide{222, 214, 202};
constexpr PlotColour kMilestone{190, 178, 162};

// The tutorial test comes first, so a tutorial level is grey whatever its difficulty. A level with
// no known difficulty gets the same grey. The legend in Plot repeats these values, so a change
// here must be made there too.
PlotColour ColourOf(const CurveRow& row) {
    if (row.tutorial) {
        return {150, 150, 150};
    }
    switch (row.difficulty) {
        case LevelDifficulty::Easy:
            return {92, 160, 92};
        case LevelDifficulty::Medium:
            return {70, 130, 190};
        case LevelDifficulty::Hard:
            return {226, 146, 52};
        case LevelDifficulty::VeryHard:
            return {196, 60, 52};
        default:
            return {150, 150, 150};
    }
}

std::string DifficultyName(LevelDifficulty difficulty) {
    const auto text = korvel::Plovets::Data::EnumConversionUtility::GetLevelDifficultyText(difficulty);
    // The dash keeps the column from being empty in the table.
    return text.empty() ? "-" : text;
}

}  // namespace

// Joins three sources by level name: the order gives the rows and their sequence, the level data
// gives the sizes, and the time table gives the clocks. A name listed twice in the order gets two
// rows.
std::vector<CurveRow> DifficultyCurve::Rows(
    const korvel::Plovets::Level::PlovetsWorldParameters& world) {
    // Holds pointers into `world`, which is enough because the map does not outlive the call. When
    // two levels share a name, emplace keeps the first.
    std::map<std::string, const korvel::Plovets::Data::LevelDatum*> levels;
    for (const auto& level : world.standardLevelData.levelDataArray) {
        levels.emplace(level.levelName, &level);
    }
    std::map<std::string, int> clocks;
    for (const auto& entry : world.timeLimitedLevelsData.levelTimeData.LevelTimeDataArray) {
        // A negative limit becomes 0, which the rest of the code treats as untimed.
        clocks.emplace(entry.levelName, std::max(0, entry.timeLimit));
    }
    std::vector<CurveRow> rows;
    const auto& order = world.standardLevelOrderContainer.levelNamesInOrder;
    for (std::size_t i = 0; i < order.size(); ++i) {
        CurveRow row;
        row.number = static_cast<int>(i) + 1;
        row.level = order[i];
        // Being a tutorial depends on the place alone: with a tutorialScenesCount of 3, the rows
        // numbered 1 to 3 are tutorials.
        row.tutorial = static_cast<int>(i) < world.tutorialScenesCount;
        if (const auto clock = clocks.find(row.level); clock != clocks.end()) {
            row.timeLimit = clock->second;
        }
        if (const auto found = levels.find(row.level); found != levels.end()) {
            const auto& level = *found->second;
            row.difficulty = level.difficulty;
            row.phases = static_cast<int>(level.phaseData.size());
            // Pieces, words and keys add up over the phases, while the grid keeps each side's
            // maximum. Phases of 6 and 8 pieces on 5x7 and 7x4 grids give 14 pieces and a 7x7
            // grid, a size neither phase has.
            for (const auto& phase : level.phaseData) {
                row.pieces += static_cast<int>(phase.blockDataArray.size());
                row.words += static_cast<int>(phase.phaseWords.size());
                row.keys += static_cast<int>(phase.lockKeysArray.size());
                row.gridWidth = std::max(row.gridWidth, phase.phaseGridData.Width());
                row.gridHeight = std::max(row.gridHeight, phase.phaseGridData.Height());
            }
        }
        rows.push_back(row);
    }
    return rows;
}

std::string DifficultyCurve::Table(const std::vector<CurveRow>& rows) {
    std::ostringstream out;
    out << "number\tlevel\tdifficulty\tphases\tpieces\twords\tgrid\tkeys\ttime\n";
    for (const auto& row : rows) {
        // The fields must stay in the order of the header line above. A tutorial row shows
        // TUTORIAL in place of its difficulty.
        out << row.number << '\t' << row.level << '\t'
            << (row.tutorial ? std::string("TUTORIAL") : DifficultyName(row.difficulty)) << '\t'
            << row.phases << '\t' << row.pieces << '\t' << row.words << '\t' << row.gridWidth
            << 'x' << row.gridHeight << '\t' << row.keys << '\t'
            << (row.timeLimit > 0 ? std::to_string(row.timeLimit) + "s" : std::string("-"))
            << '\n';
    }
    return out.str();
}

// Level 1 starts at pixel 56, level 2 at 58 and level 50 at 154. Plot works out the same positions
// for itself, so both must change together.
int DifficultyCurve::BarX(int number) {
    return kLeft + (number - 1) * kBar;
}

bool DifficultyCurve::WritePlot(const std::vector<CurveRow>& rows,
                                const std::filesystem::path& file) {
    return Plot(rows).WritePng(file);
}

// Draws each panel from back to front: guide lines, fifty-level lines, bars, then the base line.
// Every panel has its own vertical scale, so heights compare only within one panel.
PlotCanvas DifficultyCurve::Plot(const std::vector<CurveRow>& rows) {
    struct Panel {
        std::string title;
        std::function<int(const CurveRow&)> value;
        int step;  // a guide line every `step` units
    };
    // The canvas height and the axis follow from the size of this list, so a further panel needs
    // only an entry here. The step also serves as the smallest scale a panel can have.
    const std::vector<Panel> panels = {
        {"PIECES", [](const CurveRow& r) { return r.pieces; }, 5},
        {"WORDS", [](const CurveRow& r) { return r.words; }, 5},
        {"GRID WIDTH", [](const CurveRow& r) { return r.gridWidth; }, 1},
        {"TIME LIMIT (S)", [](const CurveRow& r) { return r.timeLimit; }, 60},
    };
    const int count = static_cast<int>(rows.size());
    // The bars outgrow the least width beyond 324 levels: 56 + 324 * 2 + 16 is exactly 720.
    const int width = std::max(720, kLeft + std::max(1, count) * kBar + kRight);
    // The last panel has no gap below it, hence the subtraction: four panels give 40 + 4 * 184 -
    // 34 + 60 = 802 pixels.
    const int height =
        kTop + static_cast<int>(panels.size()) * (kPanelHeight + kGap) - kGap + kBottom;
    PlotCanvas canvas(width, height, kPaper);
    canvas.Text(kLeft, 12, "DIFFICULTY CURVE: " + std::to_string(count) + " LEVELS IN PLAY ORDER",
                kInk);

    for (std::size_t p = 0; p < panels.size(); ++p) {
        const auto& panel = panels[p];
        const int top = kTop + static_cast<int>(p) * (kPanelHeight + kGap);
        const int bottom = top + kPanelHeight;
        // Starting from the step keeps the scale above zero when there are no rows or all values
        // are 0; yOf divides by it.
        int most = panel.step;
        for (const auto& row : rows) {
            most = std::max(most, panel.value(row));
        }
        // Rounds up to a whole step: with step 5, a maximum of 23 becomes 25, and 25 stays 25.
        most = (most + panel.step - 1) / panel.step * panel.step;
        // Multiplies before dividing, so the whole-number division loses less than a pixel. On a
        // scale of 25, the value 10 lies 60 pixels above the bottom and 25 reaches the top.
        const auto yOf = [&](int value) { return bottom - value * kPanelHeight / most; };
        // Guide lines with their values, at most six of them.
        int labelStep = panel.step;
        // Widens the spacing until at most six whole intervals fit. A scale of 60 with step 5 has
        // twelve, so the spacing becomes 10 and the lines stand at 0, 10 and so on to 60.
        while (most / labelStep > 6) {
            labelStep += panel.step;
        }
        for (int value = 0; value <= most; value += labelStep) {
            canvas.Fill(kLeft, yOf(value), count * kBar, 1, kGuide);
            const auto label = std::to_string(value);
            canvas.Text(kLeft - 6 - PlotCanvas::TextWidth(label), yOf(value) - 5, label, kInk);
        }
        // Drawn before the bars, so a tall bar hides the line in its own column.
        for (int n = 50; n <= count; n += 50) {
            canvas.Fill(kLeft + (n - 1) * kBar, top, 1, kPanelHeight, kMilestone);
        }
        for (int i = 0; i < count; ++i) {
            const auto& row = rows[static_cast<std::size_t>(i)];
            const int y = yOf(panel.value(row));
            // A value of 0 leaves no height to fill, so an untimed level shows a gap in the time
            // panel.
            canvas.Fill(kLeft + i * kBar, y, kBar, bottom - y, ColourOf(row));
        }
        // Comes after the guide lines because the guide for 0 lies on this same row and would
        // otherwise cover it.
        canvas.Fill(kLeft, bottom, count * kBar, 1, kInk);
        canvas.Text(kLeft + 4, top - 14, panel.title, kInk);
    }
    // The level numbers under the last panel, and what the colours mean.
    const int axis = kTop + static_cast<int>(panels.size()) * (kPanelHeight + kGap) - kGap;
    // Each number is centred on the column where its fifty-level line stands.
    for (int n = 50; n <= count; n += 50) {
        const auto label = std::to_string(n);
        canvas.Text(kLeft + (n - 1) * kBar - PlotCanvas::TextWidth(label) / 2, axis + 6, label,
                    kInk);
    }
    int x = kLeft;
    const int legend = axis + 30;
    // These colours must match those ColourOf returns, or the legend would describe bars that are
    // not in the chart.
    const std::pair<const char*, PlotColour> keys[] = {
        {"TUTORIAL", {150, 150, 150}}, {"EASY", {92, 160, 92}},      {"MEDIUM", {70, 130, 190}},
        {"HARD", {226, 146, 52}},      {"VERY HARD", {196, 60, 52}},
    };
    for (const auto& [name, colour] : keys) {
        canvas.Fill(x, legend, 10, 10, colour);
        canvas.Text(x + 14, legend, name, kInk);
        // Moves past the swatch with its gap, the name, and 20 pixels of space before the next
        // entry.
        x += 14 + PlotCanvas::TextWidth(name) + 20;
    }
    return canvas;
}

}  // namespace plovets::tools
